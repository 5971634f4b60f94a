; A part is pushed home, twisted and caught.
; level -22
i "Scrape" 0    0.13 -8  "steel" 640 0.07 5500 110 0.6
i "Strike" 0.11 0.16 -3  "plate" 265 0.16 4000
i "Rattle" 0.16 0.12 -9  "steel" 1240 0.04 7000 34 44 0.1 2
i "Strike" 0.3  0.24 0   "steel" 455 0.24 5500
i "Strike" 0.3  0.22 -5  "plate" 128 0.22 1400
i "Room"   0    0.6  -15 0.45
