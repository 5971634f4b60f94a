; A close fit: a short slide and a deep, sure click.
; level -22
i "Scrape" 0     0.1  -10 "bakelite" 850 0.03 4800 140 0.75
i "Strike" 0.09  0.07 -3  "steel" 1580 0.07 8000
i "Strike" 0.105 0.13 0   "wood" 195 0.13 2600
i "Room"   0     0.3  -16 0.4
