; The music: a slow waltz in D minor for music box, glass and low strings. 48 bars, two minutes.
; level -12
; loop 120
t 0 72
i "Room" 0 156 -7 3.2

; Fog, drifting from side to side.
i "Wind" 0   54 -34 420 0.5 0.2
i "Wind" 36  54 -36 700 0.4 0.8
i "Wind" 72  54 -35 520 0.5 0.3
i "Wind" 108 54 -33 360 0.5 0.7

; Bars 1-4: the box starts to turn, over a held D.                Dm | Bb/D | Gm/D | Dm
i "Phrase" 0 12 -11 "MusicBox" "D4 A4 F4 | D4 Bb4 F4 | D4 Bb4 G4 | D4 A4 F4"
i "Phrase" 0 12 -16 "Strings"  "D2 - - -"

; Bars 5-12: the theme asks.                                      Dm | Bb | Gm | A | Dm | F | Gm6 | A
i "Phrase" 12 12 -2  "MusicBox" "A4 - D5 - E5 - | F5 - - E5 D5 - | Bb4 - D5 - G5 - | E5 - - - - -"
i "Phrase" 24 12 -1  "MusicBox" "A4 - D5 - F5 - | A5 - - G5 F5 - | E5 - D5 - Bb4 - | C#5 - - - - -"
i "Phrase" 12 24 -12 "MusicBox" "D4 F4 . | Bb3 F4 A4 | G3 D4 . | A3 E4 C#5 | D4 F4 . | F4 C5 A4 | G3 E4 G4 | A3 E4 A4"
i "Phrase" 12 24 -16 "Strings"  "D3 | Bb2 | G2 | A2 | D3 | F2 | G2 | A2"

; Bars 13-20: it climbs higher, and answers.                      Dm | Bb | Gm | C | F | Gm | A7 | Dm
i "Phrase" 36 12 -2  "MusicBox" "A4 - D5 - E5 - | F5 - - E5 D5 - | Bb4 - D5 - G5 - | G5 - - F5 E5 -"
i "Phrase" 48 12 -1  "MusicBox" "A5 - C6 - A5 - | Bb5 - - A5 G5 - | F5 - E5 - C#5 - | D5 - - - - -"
i "Phrase" 36 24 -12 "MusicBox" "D4 F4 A4 | Bb3 F4 A4 | G3 D4 Bb4 | C4 G4 C5 | F4 A4 C5 | G4 Bb4 D5 | A3 G4 E4 | D4 A4 F4"
i "Phrase" 36 24 -15 "Strings"  "D3 | Bb2 | G2 | C3 | F2 | G2 | A2 | D2"
i "Phrase" 36 24 -21 "Strings"  "F3 | - | Bb3 | G3 | A3 | Bb3 | G3 | F3"

; Bars 21-28: the fog lifts. The glass sings in F major, and the box ripples under it.
;                                                                 Bb | C/Bb | Am | Dm | Gm | C | F | F7
i "Phrase" 60 24 -6  "Glass"    "D5 - F5 | E5 - G5 | C5 - E5 | A5 - - | Bb5 A5 G5 | E5 - G5 | F5 - - | C5 D5 Eb5"
i "Phrase" 60 12 -14 "MusicBox" "Bb3 F4 Bb4 D5 Bb4 F4 | Bb3 G4 C5 E5 C5 G4 | A3 E4 A4 C5 A4 E4 | D4 F4 A4 D5 A4 F4"
i "Phrase" 72 12 -14 "MusicBox" "G3 D4 G4 Bb4 G4 D4 | C4 E4 G4 C5 G4 E4 | F3 C4 F4 A4 C5 A4 | F3 C4 Eb4 A4 . ."
i "Phrase" 60 24 -15 "Strings"  "Bb2 | - | A2 | D3 | G2 | C3 | F2 | A2"
i "Phrase" 60 24 -20 "Strings"  "F3 | G3 | E3 | F3 | Bb3 | - | A3 | C4"

; Bars 29-36: its height, a shadow, and the way home.             Bb | Bbm | F/A | Dm | Gm | Eb | Asus | A
i "Phrase" 84 24 -6  "Glass"    "D5 F5 Bb5 | Db6 - Bb5 | C6 - A5 | F5 - A5 | G5 - D5 | G5 - Eb5 | D5 - E5 | C#5 - -"
i "Phrase" 84 12 -13 "MusicBox" "Bb3 F4 Bb4 D5 Bb4 F4 | Bb3 F4 Bb4 Db5 Bb4 F4 | A3 F4 A4 C5 A4 F4 | D4 F4 A4 D5 A4 F4"
i "Phrase" 96 12 -14 "MusicBox" "G3 D4 G4 Bb4 G4 D4 | Eb4 - G4 - Bb4 - | A3 - E4 - A4 - | A3 - - - - -"
i "Phrase" 84 24 -14 "Strings"  "Bb2 | - | A2 | D3 | Bb2 | G2 | A2 | -"
i "Phrase" 84 24 -19 "Strings"  "D4 | Db4 | C4 | A3 | G3 | Bb3 | E3 | -"

; Bars 37-44: the theme returns, and a cello answers it.          Dm | Bb | Gm | C | F | Gm | A7 | Dm
i "Phrase" 108 12 -2  "MusicBox" "A4 - D5 - E5 - | F5 - - E5 D5 - | Bb4 - D5 - G5 - | G5 - - F5 E5 -"
i "Phrase" 120 12 -1  "MusicBox" "A5 - C6 - A5 - | Bb5 - - A5 G5 - | F5 - E5 - C#5 - | D5 - - - - -"
i "Phrase" 108 24 -15 "MusicBox" ". . A5 | . . Bb5 | . . D6 | . . C6 | . . F6 | . . D6 | . . A5 | . F6 D6"
i "Phrase" 108 24 -15 "Strings"  "F3 - - | D3 F3 Bb3 | D4 - Bb3 | G3 - Bb3 | A3 - C4 | D4 - Bb3 | A3 - G3 | F3 - -"
i "Phrase" 108 24 -16 "Strings"  "D2 | Bb2 | G2 | C3 | F2 | G2 | A2 | D2"

; Bars 45-48: the spring runs down, on a chord that leads back to the start.    Bb | Gm | Asus | A
i "Phrase" 132 12 -8  "MusicBox" "F5 - - E5 D5 - | Bb4 - - - D5 - | E5 - - - - - | . . . . . ."
i "Phrase" 132 12 -17 "Glass"    ". | G4 | D5 | C#5"
i "Phrase" 132 12 -17 "Strings"  "Bb2 | G2 | A2 | -"
