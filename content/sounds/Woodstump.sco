; A wooden block is set down in its tray. Played at 0.5.
; level -21
i "Strike" 0     0.1  0   "wood" 255 0.1 2100
i "Strike" 0.012 0.11 -9  "wood" 132 0.11 900
i "Room"   0     0.2  -21 0.25
