; A large bakelite button goes down and comes up.
; level -27
i "Strike" 0     0.055 0   "bakelite" 470 0.055 4200
i "Strike" 0.004 0.07  -7  "card" 170 0.07 900
i "Strike" 0.095 0.04  -6  "bakelite" 740 0.04 5000
i "Room"   0     0.2   -21 0.25
