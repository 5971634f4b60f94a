; A key or a weight clinks onto metal.
; level -23
i "Strike" 0    0.6  0   "steel" 1390 0.6 10000
i "Strike" 0    0.13 -8  "plate" 350 0.13 3000
i "Strike" 0.07 0.4  -10 "steel" 1390 0.4 8000
i "Room"   0    0.6  -15 0.5
