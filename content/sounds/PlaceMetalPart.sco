; A metal part is set in its seat. Also played at 0.5 and 0.8.
; level -23
i "Strike" 0    0.1  -6  "steel" 980 0.1 6000
i "Strike" 0.05 0.17 0   "plate" 330 0.17 4400
i "Strike" 0.05 0.08 -5  "wood" 165 0.08 1200
i "Room"   0    0.3  -17 0.35
