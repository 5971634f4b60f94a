; Something thick and wet is squeezed out.
; level -24
i "Air"     0    0.36 -4  0.3 450 1500 650 0.35
i "Crinkle" 0    0.4  -2  0.3 1900 240 0.007
i "Bubbles" 0.03 0.33 -2  320 1500 55
i "Bubble"  0.33 0.2  -6  290
i "Room"    0    0.6  -21 0.25
