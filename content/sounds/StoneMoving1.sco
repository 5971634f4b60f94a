; A brick grinds out of the wall and drops, 0.4 s later.
; level -22
i "Scrape"  0    0.44 0   "stone" 170 0.04 3000 75 0.45
i "Crinkle" 0    0.5  -11 0.4 2800 260 0.005
i "Strike"  0.4  0.1  1   "stone" 135 0.1 1700
i "Scatter" 0.42 0.3  -16 "stone" 1100 0.025 6000 9
i "Room"    0    0.8  -18 0.4
