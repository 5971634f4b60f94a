; A wooden catch strains and snaps free.
; level -25
i "Rattle" 0     0.04 -10 "wood" 830 0.025 5500 90 160 0.5 3
i "Strike" 0.045 0.07 0   "wood" 560 0.07 8000
i "Strike" 0.048 0.11 -5  "wood" 180 0.11 1600
i "Room"   0     0.2  -16 0.4
