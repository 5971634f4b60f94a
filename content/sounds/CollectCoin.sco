; A coin is won: a quick bright run of chimes. Played at 0.4.
; level -14
i "Strike" 0    0.35 -7  "steel" 3150 0.35 11000
i "Phrase" 0.01 0.3  0   "Chime" "D6 F6 A6 D7 -"
i "Room"   0    1.9  -13 0.9
