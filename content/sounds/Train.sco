; Heavy gearing, in four heaves. Looped at 0.5, but also played once, so each heave dies away.
; level -19
; loop 4
i "Rattle" 0.004 4    0   "plate" 76 0.45 1400 1 1 0 0
i "Rattle" 0.5   3.2  -2  "plate" 101 0.3 1700 1 1 0 0
i "Rattle" 0.125 3.7  -6  "steel" 345 0.11 3400 8 8 0 0
i "Scrape" 0     1.1  -3  "plate" 118 0.1 1300 32 0.35
i "Scrape" 0.9   1.2  -3  "plate" 112 0.1 1400 32 0.4
i "Scrape" 1.9   1.2  -3  "plate" 118 0.1 1300 32 0.4
i "Scrape" 2.9   1.03 -3  "plate" 109 0.1 1200 32 0.4
i "Room"   0     4.1  -15 0.5
