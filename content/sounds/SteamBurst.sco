; A bucket of water hits red-hot iron.
; level -19
i "Air"     0    0.35 -2  0.1 400 900 500 1.2
i "Air"     0.03 2.3  0   0.06 2500 5200 3400 0.9
i "Crinkle" 0.05 2.5  -5  0.2 4200 260 0.008
i "Bubbles" 0    1.3  -9  450 2400 60
i "Room"    0    2.6  -13 0.9
