; A handle turns, bolts draw back, and a thick door lets go.
; level -21
i "Rattle" 0    0.14 -9  "steel" 1050 0.05 6000 28 40 0.1 2
i "Strike" 0.17 0.18 -3  "steel" 340 0.18 4200
i "Strike" 0.22 0.36 0   "plate" 88 0.36 1400
i "Creak"  0.32 0.5  -14 "steel" 410 0.06 2400 110 240 190
i "Air"    0.25 0.55 -15 0.3 200 430 230 1
i "Room"   0    0.9  -14 0.6
