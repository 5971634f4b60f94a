; Glass bursts, and its shards rain down.
; level -18
i "Strike"  0     0.09 -3  "stone" 380 0.09 6000
i "Strike"  0     0.3  0   "glass" 1240 0.3 12000
i "Crinkle" 0     0.3  -2  0.03 4800 1400 0.008
i "Scatter" 0.008 0.95 -3  "glass" 1500 0.3 13000 55
i "Room"    0     1    -13 0.7
