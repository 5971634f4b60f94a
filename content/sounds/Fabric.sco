; A cloth is pulled off a table.
; level -25
i "Crinkle" 0   0.6  0   0.3 1500 2200 0.008
i "Air"     0   0.55 -5  0.4 300 750 350 1.2
i "Air"     0.4 0.16 -4  0.15 130 200 120 1
i "Room"    0   0.6  -21 0.3
