; A geared servo runs for a second and locks. Played at 0.5.
; level -17
i "Motor"  0    0.9  0   150 290 2100 0.5 0.06 0.12
i "Rattle" 0.02 0.8  -17 "bakelite" 1250 0.02 5500 35 70 0.1 0
i "Strike" 0.86 0.13 0   "steel" 620 0.13 4800
i "Room"   0    1    -17 0.4
