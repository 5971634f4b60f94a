; A spring lets fly: a thud, and a steel rod quivering.
; level -21
i "Air"    0     0.06 -10 0.7 1200 2800 1800 0.8
i "Strike" 0.045 0.12 0   "wood" 170 0.12 4200
i "Rattle" 0.06  0.5  -7  "steel" 235 0.07 2200 34 41 0 -30
i "Room"   0     0.6  -16 0.45
