; The crane's winch pays out its rope. Played at 0.05, so it is mostly mid-range.
; level -13
; loop 4
i "Motor"  0.004  4.5 0   104 104 1300 0.3 0.5 0.5
i "Motor"  0.0015 4.5 -11 416 416 2000 0.15 0.5 0.5
i "Rattle" 0.05   4   -5  "steel" 440 0.09 3200 9 9 0 0
i "Wind"   0      8   -11 800 1.2 0.5
i "Room"   0      8   -13 0.7
