; Things that run on current.

; A motor or a transformer: the buzz of its windings, throbbing once a turn, in an iron housing.
; For a loop, give it one speed with a whole number of turns, and play it one fade longer than the loop.
;   p5, p6 pitch in Hz at the start and once up to speed, p7 brightness in Hz, p8 throb (0 to 1),
;   p9, p10 fade in and out in seconds
instr Motor
    aPitch transeg p5, p3, -4, p6
    aThrob = 1 + p8 * poscil:a(1, aPitch / 8)
    aBuzz gbuzz 1, aPitch, int(min(60, 14000 / max(p5, p6))), 1, 0.88, ftgenonce(0, 0, 16384, 11, 1)
    aHousing = butterbp(aBuzz, p7 * 0.37, p7 * 0.1) + butterbp(aBuzz, p7, p7 * 0.15)
    aSound = butterlp(aBuzz, p7) * 0.6 + aHousing * 1.5 + poscil:a(0.15, aPitch)
    Send aSound * aThrob * linseg:a(0, p9, 1, p3 - p9 - p10, 1, p10, 0), p4, 0.5
endin

; The tone of an electric instrument, dying away over p3.   p5 pitch in Hz, p6 share of third harmonic
instr Ping
    Send (poscil:a(1, p5) + poscil:a(p6, 3 * p5)) * Decay(0.004, p3) / 2, p4, 0.5
endin
