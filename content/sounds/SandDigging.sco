; A spade bites, and throws its sand aside.
; level -22
i "Strike"  0    0.1  -8  "card" 120 0.1 700
i "Crinkle" 0    0.3  0   0.12 1900 2400 0.005
i "Scrape"  0    0.26 -8  "plate" 620 0.06 5000 120 0.15
i "Crinkle" 0.42 0.55 -5  0.18 3400 1500 0.003
i "Air"     0.46 0.22 -9  0.15 150 260 160 1
i "Room"    0    1    -25 0.25
