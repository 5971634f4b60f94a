; The press of anything: a fingertip on a small wooden catch.
; level -30
i "Strike" 0     0.045 0   "wood" 620 0.045 3200
i "Strike" 0     0.05  -8  "card" 210 0.05 900
i "Strike" 0.022 0.02  -13 "bakelite" 1500 0.02 4500
i "Room"   0     0.1   -24 0.18
