; The keypad accepts its code: a relay, and a chord of F climbing.
; level -20
i "Strike" 0    0.04 -5  "bakelite" 820 0.04 5000
i "Phrase" 0.04 0.66 0   "Chime" "F5 A5 C6 G6 F6 -"
i "Phrase" 0.1  0.6  -12 "Glass" "F4"
i "Room"   0    2.2  -10 1.3
