; A sprung stop drops into its notch, with a small clear ring.
; level -25
i "Strike" 0     0.03 -3  "bakelite" 900 0.03 5000
i "Strike" 0.035 0.22 0   "steel" 1760 0.22 6500
i "Strike" 0.035 0.06 -6  "wood" 440 0.06 2500
i "Room"   0     0.3  -19 0.3
