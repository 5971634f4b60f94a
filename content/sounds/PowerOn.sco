; A contactor closes, and a dynamo winds up.
; level -20
i "Strike"  0    0.25 0   "plate" 155 0.25 4000
i "Crinkle" 0    0.15 -7  0.1 4200 400 0.005
i "Motor"   0.03 1.9  -4  32 110 1200 0.2 0.3 0.9
i "Motor"   0.1  1.8  -17 180 880 2800 0.1 0.6 0.9
i "Room"    0    2    -13 0.7
