; A small wooden box lands far below, and tumbles.
; level -21
i "Strike" 0    0.2  0   "wood" 118 0.2 2000
i "Strike" 0.17 0.15 -6  "wood" 160 0.15 2200
i "Rattle" 0.29 0.22 -11 "wood" 185 0.1 2000 11 26 0.2 -12
i "Room"   0    0.6  -10 0.8
