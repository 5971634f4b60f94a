; A far lamp glows for a second and fades. The small lamp plays it at 0.4.
; level -23
i "Phrase" 0    1.1 0   "Glass" "D4"
i "Phrase" 0.05 1   -5  "Glass" "A4"
i "Phrase" 0.15 0.9 -13 "Glass" "E5"
i "Air"    0    2.2 -11 0.35 300 900 500 0.5
i "Room"   0    2.6 -7  1.6
