; A selector wheel steps over its contacts for half a second.
; level -24
i "Rattle" 0    0.36 -2  "bakelite" 780 0.04 5500 34 13 0.08 -2
i "Scrape" 0    0.4  -14 "steel" 900 0.05 4200 60 0.25
i "Strike" 0.41 0.12 0   "steel" 570 0.12 4200
i "Room"   0    0.6  -18 0.35
