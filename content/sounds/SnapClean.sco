; A spring clip snaps shut.
; level -24
i "Strike" 0    0.02  -9  "bakelite" 1350 0.02 7000
i "Strike" 0.03 0.07  0   "steel" 2050 0.07 11000
i "Strike" 0.03 0.045 -3  "bakelite" 540 0.045 5000
i "Room"   0    0.1   -19 0.3
