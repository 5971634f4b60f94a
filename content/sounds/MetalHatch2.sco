; A tin locker door pops, squeaks and shudders.
; level -21
i "Strike" 0    0.32 0   "plate" 215 0.32 4600
i "Creak"  0.07 0.32 -8  "steel" 930 0.04 4800 380 720 610
i "Rattle" 0.36 0.16 -7  "plate" 240 0.26 3200 19 27 0.25 -14
i "Room"   0    0.6  -14 0.5
