; The submarine's screw churns and draws away. Played at 0.7, and started over after 2 s.
; level -18
i "Motor"   0   7   0   46 58 420 0.6 0.08 4.5
i "Rattle"  0   6.4 -3  "pipe" 82 0.2 520 5.5 7 0.03 -26
i "Air"     0   7   -5  0.08 150 290 150 1
i "Bubbles" 0.1 6   -13 180 900 16
i "Room"    0   7   -9  1.4
