; A bolt spins out of its thread and shoots back.
; level -22
i "Rattle" 0    0.3  -5  "steel" 1010 0.05 6500 24 52 0.12 0
i "Scrape" 0    0.36 -9  "steel" 760 0.07 5000 45 0.6
i "Strike" 0.35 0.2  0   "steel" 395 0.2 5000
i "Room"   0    0.6  -16 0.45
