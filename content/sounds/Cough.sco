; One cough into the cloud. It is played three times running.
; level -22
i "Air"    0    0.08 -4  0.1 200 330 220 1
i "Throat" 0    0.3  2   0.035 210 0.12
i "Air"    0    0.2  -11 0.05 1500 2300 1500 1
i "Throat" 0.15 0.2  -5  0.2 175 0.55
i "Air"    0.36 0.26 -28 0.5 1000 1500 1300 0.6
i "Room"   0    0.7  -20 0.25
