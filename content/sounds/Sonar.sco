; One ping and its echoes, under a 5 s sweep. Played at 0.4.
; level -15
i "Ping" 0   1.8 0   1047 0.02
i "Ping" 0   1.2 -13 1054 0
i "Ping" 1.3 1.8 -15 1035 0
i "Ping" 2.6 1.8 -25 1026 0
i "Air"  0   4.6 -25 0.2 160 260 150 0.8
i "Room" 0   4.6 -5  2.6
