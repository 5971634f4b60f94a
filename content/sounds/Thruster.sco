; Molten metal roars down into the mould. Played at 0.2.
; level -11
i "Air"     0   3   0   0.15 90 210 110 1.3
i "Air"     0   2.8 -4  0.2 400 850 380 1.2
i "Crinkle" 0.1 2.8 -11 0.3 2600 150 0.012
i "Bubbles" 0.3 2.2 -10 110 380 14
i "Room"    0   3   -12 1
