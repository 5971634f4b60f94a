; A match is struck, the wood catches and crackles.
; level -21
i "Scrape"  0    0.14 -4  "card" 1100 0.02 8000 160 0.6
i "Air"     0.12 0.45 -7  0.08 2200 3600 1500 1.1
i "Air"     0.35 2.6  -5  0.16 90 280 130 1.3
i "Crinkle" 0.4  2.9  1   0.3 2600 38 0.014
i "Crinkle" 0.4  2.8  -14 0.3 4500 500 0.004
i "Room"    0    3.3  -16 0.6
