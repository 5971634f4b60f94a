; One snip of garden shears. It is played twice running.
; level -24
i "Scrape"  0     0.14 -4  "steel" 2300 0.06 10000 190 0.8
i "Crinkle" 0.08  0.07 -2  0.4 2000 900 0.006
i "Strike"  0.135 0.09 0   "steel" 1450 0.09 9000
i "Scrape"  0.22  0.1  -18 "steel" 2500 0.04 8000 150 0.5
i "Room"    0     0.4  -24 0.15
