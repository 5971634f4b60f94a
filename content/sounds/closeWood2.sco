; A light wooden slide claps against its stop.
; level -23
i "Strike" 0     0.12 0   "wood" 205 0.12 3400
i "Strike" 0.055 0.08 -10 "wood" 228 0.08 2600
i "Room"   0     0.2  -17 0.35
