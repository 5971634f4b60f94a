; The submarine's screw churns and draws away. Played at 0.7, and started over after 2 s.
; level -18
i "Motor"   0   7   -4  46 58 750 0.6 0.08 4.5
i "Rattle"  0   6.4 2   "pipe" 110 0.2 1000 5.5 7 0.03 -26
i "Air"     0   7   -11 0.08 150 290 150 1
i "Bubbles" 0.1 6   -9  240 1400 22
i "Room"    0   7   -9  1.4
