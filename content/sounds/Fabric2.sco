; A padded lid or a pillow is turned over, and flops down.
; level -25
i "Crinkle" 0    0.26 -1  0.35 1050 1500 0.01
i "Crinkle" 0.2  0.28 -5  0.15 1900 1100 0.007
i "Strike"  0.25 0.14 -2  "card" 105 0.14 500
i "Room"    0    0.5  -21 0.3
