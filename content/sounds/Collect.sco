; A thing is lifted and put in the bag, with a rising fourth.
; level -23
i "Strike" 0    0.05 -5  "wood" 520 0.05 3000
i "Air"    0    0.24 -8  0.35 700 1900 2800 0.9
i "Phrase" 0.03 0.18 -5  "MusicBox" "A5 D6"
i "Room"   0    1.8  -17 0.5
