; A steel hatch is unlatched and falls open.
; level -21
i "Strike" 0    0.09 -4  "steel" 720 0.09 6000
i "Scrape" 0.02 0.2  -11 "plate" 310 0.1 3800 60 0.5
i "Strike" 0.2  0.55 0   "plate" 148 0.55 3000
i "Strike" 0.31 0.4  -12 "plate" 148 0.4 2000
i "Room"   0    0.8  -13 0.6
