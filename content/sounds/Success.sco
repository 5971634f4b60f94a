; The level is won: the theme's first bars, turned to D major.
; level -17
i "Phrase" 0    1.12 0   "MusicBox" "A4 D5 E5 F#5 A5 - D6 -"
i "Phrase" 0.84 0.3  -12 "Chime" "F#6 A6 D7"
i "Phrase" 0    1.7  -9  "Strings" "D3"
i "Phrase" 0.1  1.6  -12 "Strings" "A3"
i "Phrase" 0.4  1.3  -12 "Strings" "F#4"
i "Room"   0    3.2  -7  1.8
