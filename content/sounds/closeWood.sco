; A wooden door or lid meets its frame.
; level -22
i "Strike" 0     0.22 0   "wood" 112 0.22 1900
i "Strike" 0.006 0.09 -6  "wood" 340 0.09 3500
i "Rattle" 0.05  0.09 -15 "wood" 420 0.05 3000 26 38 0.3 -8
i "Room"   0     0.3  -14 0.5
