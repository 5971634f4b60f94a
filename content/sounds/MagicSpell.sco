; A violet cloud swells for 3.5 s: breath, glass and a whole-tone shimmer.
; level -19
i "Air"    0   4   -11 0.55 250 1600 3800 0.7
i "Phrase" 0   2.6 -7  "Chime" "D5 E5 F#5 G#5 Bb5 C6 D6 E6 F#6 D6 G#6 E6 Bb6 F#6 C7 G#6 D7 Bb6 E7"
i "Phrase" 0   3   -10 "Glass" "D4"
i "Phrase" 0.6 2.4 -12 "Glass" "G#4"
i "Phrase" 1.2 1.8 -13 "Glass" "E5"
i "Room"   0   4.5 -5  2
