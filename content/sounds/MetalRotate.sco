; A valve or a screw turns once on a dry thread.
; level -24
i "Scrape" 0    0.42 -5  "steel" 480 0.1 3800 26 0.35
i "Creak"  0.02 0.34 -3  "steel" 1120 0.035 5000 480 860 640
i "Rattle" 0    0.36 -9  "steel" 700 0.05 4500 19 15 0.15 -4
i "Room"   0    0.5  -17 0.4
