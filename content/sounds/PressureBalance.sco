; Pressure bleeds away: a falling hiss, and the pipe ticks.
; level -23
i "Strike" 0    0.25 -10 "pipe" 190 0.25 2000
i "Air"    0    1.5  0   0.1 2400 3600 1100 0.7
i "Air"    0.05 1.2  -11 0.2 1500 1750 800 0.04
i "Rattle" 0.7  0.6  -20 "pipe" 310 0.12 3000 8 4 0.3 -6
i "Room"   0    1.5  -14 0.7
