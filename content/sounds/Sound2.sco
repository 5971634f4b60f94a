; Current surges through old fuses for a second, humming and spitting.
; level -22
i "Strike"  0 0.04 -6  "bakelite" 620 0.04 5000
i "Motor"   0 1.25 -2  92 100 2300 0.15 0.06 0.6
i "Motor"   0 1.2  -9  47 50.6 600 0 0.1 0.5
i "Crinkle" 0 1.1  -5  0.15 4400 110 0.008
i "Room"    0 1.3  -16 0.5
