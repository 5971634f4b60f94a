; A stationary engine and its fans, running evenly. Played at 0.15.
; level -17
; loop 4
i "Motor"  0     4.5 -10 60 60 1000 0.3 0.5 0.5
i "Rattle" 0.06  4   0   "pipe" 118 0.2 1500 6 6 0 0
i "Rattle" 0.143 4   -8  "steel" 610 0.06 2800 6 6 0 0
i "Wind"   0     8   -18 520 1.2 0.5
i "Room"   0     8   -12 0.8
