; A coin is flicked up and spins. Heard together with CollectCoin.
; level -27
i "Strike" 0    0.5  0   "steel" 2640 0.5 12000
i "Rattle" 0.08 0.32 -8  "steel" 2640 0.25 10000 13 48 0.1 -14
i "Room"   0    0.5  -18 0.4
