; A one-cylinder petrol engine hauls on a rope: exhaust, tappets, flywheel.
; level -22
; loop 4
i "Rattle" 0.03  4   0   "pipe" 74 0.13 1100 13 13 0 0
i "Rattle" 0.034 4   -7  "card" 150 0.07 1900 6.5 6.5 0 0
i "Rattle" 0.05  4   -20 "steel" 1280 0.03 5500 26 26 0 0
i "Motor"  0     4.5 -16 52 52 500 0.5 0.5 0.5
i "Wind"   0     8   -24 900 1.3 0.5
i "Room"   0     8   -18 0.4
