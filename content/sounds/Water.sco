; Water is poured, and gurgles.
; level -22
i "Air"     0   0.4 -11 0.12 700 1700 1000 1.2
i "Bubbles" 0   1.5 -2  500 3600 170
i "Bubbles" 0.1 1.3 1   210 560 13
i "Crinkle" 0   1.7 -17 0.2 3800 900 0.004
i "Room"    0   1.7 -14 0.6
