; No: two dull knocks, the second lower.
; level -24
i "Strike" 0    0.17 -1  "wood" 233 0.17 750
i "Strike" 0.15 0.24 0   "wood" 165 0.24 600
i "Room"   0    0.4  -20 0.3
