; An iron gate clangs, and its bars and latch shiver.
; level -19
i "Strike" 0     1.1  0   "plate" 132 1.1 4800
i "Strike" 0.004 0.8  -5  "steel" 385 0.8 6000
i "Rattle" 0.07  0.34 -10 "steel" 560 0.2 5000 13 27 0.4 -16
i "Room"   0     1.1  -10 1
