; An armful of logs is dropped into an iron firebox.
; level -22
i "Strike"  0    0.15 0   "wood" 290 0.15 3500
i "Strike"  0    0.45 -9  "plate" 110 0.45 1100
i "Strike"  0.08 0.13 -2  "wood" 410 0.13 3800
i "Scatter" 0.15 0.35 -2  "wood" 240 0.15 3500 7
i "Room"    0    0.5  -15 0.5
