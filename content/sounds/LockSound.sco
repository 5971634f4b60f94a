; A locked handle is tried twice, and the bolt holds.
; level -24
i "Rattle" 0    0.07 -5  "steel" 690 0.06 3800 45 60 0.4 -5
i "Strike" 0.06 0.12 0   "wood" 150 0.12 1400
i "Rattle" 0.2  0.07 -6  "steel" 650 0.06 3500 50 60 0.4 -5
i "Strike" 0.26 0.14 -1  "wood" 150 0.14 1200
i "Room"   0    0.4  -17 0.35
