; A machine loses its power: the brake bites and the motor runs down. Played at 0.4.
; level -15
i "Strike" 0    0.45 -3  "plate" 98 0.45 2000
i "Motor"  0    0.95 0   170 36 1100 0.35 0.01 0.75
i "Air"    0.03 0.5  -15 0.1 1800 2600 1200 0.8
i "Room"   0    1    -13 0.7
