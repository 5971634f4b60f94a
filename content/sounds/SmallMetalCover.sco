; A little lid is prised off, and wobbles to rest.
; level -24
i "Strike" 0    0.14 -2  "steel" 1320 0.14 8000
i "Strike" 0.11 0.28 0   "plate" 760 0.28 7500
i "Rattle" 0.2  0.3  -7  "plate" 760 0.16 6000 12 45 0.1 -16
i "Room"   0    0.5  -17 0.4
