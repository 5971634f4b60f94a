; A latch is drawn and a heavy wooden lid swings up.
; level -21
i "Strike" 0    0.08 -5  "steel" 880 0.08 6000
i "Strike" 0.09 0.17 0   "wood" 145 0.17 2400
i "Strike" 0.09 0.12 -6  "steel" 610 0.12 5000
i "Creak"  0.2  0.55 -7  "wood" 280 0.05 2400 45 130 170
i "Air"    0.15 0.7  -14 0.4 160 380 200 1
i "Strike" 0.76 0.2  -8  "wood" 105 0.2 1000
i "Room"   0    1    -13 0.6
