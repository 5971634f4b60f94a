; A relay pulls in, and its contact bounces.
; level -28
i "Rattle" 0 0.02 0   "bakelite" 1700 0.025 7000 130 160 0.1 -9
i "Strike" 0 0.09 -8  "steel" 640 0.09 3000
i "Room"   0 0.1  -20 0.25
