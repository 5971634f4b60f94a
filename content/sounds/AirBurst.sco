; A valve lets off a puff of air. Played at 0.15.
; level -11
i "Air"  0 0.42 0   0.04 1800 3400 2000 1
i "Air"  0 0.16 -5  0.08 300 600 350 1
i "Room" 0 0.5  -18 0.4
