; A hand takes or leaves a crank: one detent of oiled brass.
; level -31
i "Strike" 0 0.05  0   "steel" 1150 0.05 4500
i "Strike" 0 0.035 -5  "bakelite" 380 0.035 1800
i "Room"   0 0.1   -24 0.18
