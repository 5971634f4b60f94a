; Brass lamps swing round on their sprockets. Played three at once, each at 0.35.
; level -23
i "Rattle" 0    1.05 -3  "steel" 860 0.07 4500 24 8 0.06 -7
i "Scrape" 0    1.2  -6  "plate" 250 0.14 1700 18 0.2
i "Strike" 1.12 0.2  -8  "steel" 520 0.2 3000
i "Room"   0    1.4  -15 0.5
