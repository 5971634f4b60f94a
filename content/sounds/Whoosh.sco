; A thing is swung into its place.
; level -25
i "Air"  0    0.42 0   0.36 260 1050 380 0.8
i "Air"  0.03 0.33 -13 0.38 1500 3200 1600 0.7
i "Room" 0    0.5  -19 0.4
