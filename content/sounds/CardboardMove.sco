; A cardboard box is shoved aside. Played at 0.7.
; level -20
i "Strike" 0    0.09 -6  "card" 150 0.09 1300
i "Scrape" 0.01 0.42 0   "card" 190 0.06 2600 55 0.35
i "Strike" 0.38 0.12 -2  "card" 125 0.12 1100
i "Room"   0    0.5  -19 0.35
