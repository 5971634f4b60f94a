; A big lever runs over its quadrant and slams home. Also played at 0.6 and 0.8.
; level -21
i "Rattle" 0    0.15 -7  "steel" 540 0.07 4800 26 42 0.1 2
i "Scrape" 0    0.18 -13 "plate" 270 0.07 2800 60 0.7
i "Strike" 0.18 0.32 0   "plate" 104 0.32 2400
i "Strike" 0.18 0.18 -5  "steel" 470 0.18 5500
i "Room"   0    0.5  -14 0.55
