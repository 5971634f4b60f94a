; The small switch of most puzzles: a toggle goes over its spring.
; level -31
i "Strike" 0     0.014 -7  "bakelite" 2100 0.014 6500
i "Strike" 0.018 0.03  0   "bakelite" 1050 0.03 5500
i "Strike" 0.018 0.06  -15 "steel" 2900 0.06 7000
i "Room"   0     0.1   -24 0.16
