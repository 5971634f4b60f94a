; The metal detector. It repeats up to five times a second.
; level -27
i "Ping" 0    0.2  0   1175 0.1
i "Ping" 0.03 0.14 -3  1175 0.1
i "Room" 0    0.2  -26 0.15
