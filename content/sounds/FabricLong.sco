; A heavy curtain is drawn for a second, its rings running on the rail.
; level -23
i "Crinkle" 0    1.25 0   0.3 1250 2600 0.009
i "Air"     0    1.2  -5  0.35 220 560 260 1.2
i "Rattle"  0.04 0.9  -13 "steel" 1850 0.08 6500 38 11 0.8 -8
i "Room"    0    1.3  -17 0.5
