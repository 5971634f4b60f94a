; Fibres dragged out and back: a broom's sweep, a rope's pull.
; level -24
i "Crinkle" 0   0.34 0   0.5 2700 4200 0.004
i "Scrape"  0   0.34 -5  "card" 330 0.03 2400 110 0.5
i "Crinkle" 0.3 0.34 -3  0.3 2000 3600 0.004
i "Scrape"  0.3 0.32 -8  "card" 280 0.03 1900 90 0.3
i "Room"    0   0.7  -20 0.3
