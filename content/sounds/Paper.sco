; A sheet is lifted and turned over.
; level -25
i "Crinkle" 0    0.24 2   0.15 3600 700 0.006
i "Crinkle" 0.16 0.34 -1  0.25 2500 260 0.01
i "Air"     0.05 0.4  -13 0.45 900 2200 1200 1.2
i "Room"    0    0.5  -21 0.3
