; A circuit comes alive: a spark, two whirs of a small motor, a relay.
; level -22
i "Crinkle" 0    0.09 -4  0.15 4600 600 0.005
i "Motor"   0.03 0.22 -3  190 340 2400 0.4 0.02 0.05
i "Motor"   0.27 0.26 -3  270 510 2900 0.4 0.02 0.07
i "Strike"  0.52 0.05 -1  "bakelite" 980 0.05 6000
i "Room"    0    0.6  -17 0.4
