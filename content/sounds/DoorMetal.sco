; An iron door is unbarred and groans open.
; level -19
i "Strike" 0    0.16 -3  "steel" 430 0.16 5500
i "Strike" 0.1  0.9  0   "plate" 78 0.9 2200
i "Creak"  0.25 0.9  -7  "plate" 165 0.12 2000 60 170 115
i "Strike" 1.15 0.7  -7  "plate" 92 0.7 1100
i "Room"   0    1.9  -10 1
