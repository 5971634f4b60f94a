; A heavy door unseals, rolls aside and comes to rest. Sometimes played at 0.6.
; level -19
i "Strike" 0    0.3  -4  "plate" 125 0.3 2500
i "Air"    0    0.4  -9  0.06 2000 3400 1900 0.9
i "Scrape" 0.06 1.15 1   "plate" 72 0.16 1300 30 0.45
i "Motor"  0.05 1.05 -15 60 112 900 0.3 0.2 0.3
i "Rattle" 0.15 0.85 -17 "steel" 330 0.07 2200 11 17 0.2 0
i "Strike" 1.08 0.55 -1  "plate" 66 0.55 1000
i "Room"   0    1.7  -11 0.9
