; A dead control: it hits its stop and wobbles loosely.
; level -26
i "Strike" 0    0.07 0   "bakelite" 230 0.07 1300
i "Rattle" 0.08 0.17 -6  "card" 310 0.05 1500 17 24 0.15 -12
i "Room"   0    0.3  -22 0.25
