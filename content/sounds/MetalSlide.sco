; A light plate slides along its groove and stops. Also played at 0.2.
; level -23
i "Scrape" 0   0.34 0   "plate" 590 0.16 6500 85 0.5
i "Strike" 0.3 0.15 -3  "steel" 840 0.15 5500
i "Room"   0   0.5  -17 0.4
