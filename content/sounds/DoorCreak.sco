; A catch lifts and a dry hinge sings.
; level -23
i "Strike" 0    0.06 -3  "steel" 780 0.06 4000
i "Creak"  0.04 0.8  0   "steel" 520 0.05 3600 170 520 390
i "Creak"  0.02 0.95 -5  "wood" 190 0.07 1900 32 75 22
i "Room"   0    1    -13 0.6
