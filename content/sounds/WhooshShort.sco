; A thing is flicked aside.
; level -26
i "Air"     0 0.2  0   0.3 550 1800 800 0.7
i "Crinkle" 0 0.18 -14 0.3 3000 900 0.004
i "Room"    0 0.2  -20 0.3
