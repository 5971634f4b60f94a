; A board groans under strain for half a second.
; level -23
i "Creak" 0    0.58 0   "wood" 240 0.06 2800 28 105 48
i "Creak" 0.12 0.36 -9  "wood" 520 0.035 3500 120 210 150
i "Room"  0    0.6  -16 0.45
