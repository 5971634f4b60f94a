; A heavy plate is dragged aside for most of a second.
; level -21
i "Strike" 0    0.3  -7  "plate" 175 0.3 2500
i "Scrape" 0    0.95 0   "plate" 175 0.28 2900 42 0.3
i "Creak"  0.2  0.5  -17 "plate" 350 0.1 2600 90 150 80
i "Strike" 0.82 0.4  -7  "plate" 140 0.4 1600
i "Room"   0    1.3  -13 0.6
