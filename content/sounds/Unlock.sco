; The levers lift, the bolt is thrown, and its spring rings.
; level -21
i "Rattle" 0    0.08 -7  "steel" 1480 0.04 7500 32 42 0.1 3
i "Strike" 0.12 0.16 -2  "plate" 290 0.16 5000
i "Strike" 0.12 0.12 -4  "wood" 140 0.12 1400
i "Strike" 0.19 0.45 0   "steel" 1175 0.45 8500
i "Room"   0    0.7  -14 0.55
