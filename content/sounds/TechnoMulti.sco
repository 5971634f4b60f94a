; A drawer runs out on wooden rails, and what is in it shifts.
; level -23
i "Strike"  0    0.06 -10 "wood" 300 0.06 2500
i "Scrape"  0    0.46 0   "wood" 165 0.07 2100 48 0.55
i "Strike"  0.42 0.14 0   "wood" 138 0.14 2000
i "Scatter" 0.43 0.14 -15 "steel" 1100 0.06 5000 4
i "Room"    0    0.6  -17 0.4
