; A key runs in over the pins, and turns.
; level -23
i "Rattle" 0    0.11 -8  "steel" 2200 0.035 9000 42 60 0.3 0
i "Scrape" 0    0.13 -14 "steel" 1700 0.04 8000 150 0.5
i "Strike" 0.17 0.08 -3  "steel" 1090 0.08 7000
i "Strike" 0.23 0.12 0   "steel" 590 0.12 5000
i "Room"   0    0.4  -18 0.35
