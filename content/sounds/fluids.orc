; Things without a shape of their own: air, steam, cloth, paper, sand, fire, water, breath.

; Moving air, from a swung arm to a steam jet.
;   p5 where it peaks (0 to 1), p6, p7, p8 pitch in Hz at the start, the peak and the end, p9 width (0.1 whistles)
instr Air
    kCentre expseg p6, p3 * p5, p7, p3 * (1 - p5), p8
    aTurbulence = 1 + randomi:a(-0.25, 0.25, 23, 3)
    Send Band(kCentre, p9) * aTurbulence * Swell(p3, p5) / 4, p4, 0.5
endin

; A bed of noise. Played for twice a loop's length, it folds into an even one.   p5 pitch in Hz, p6 width, p7 pan
instr Wind
    kCentre = p5 * (1 + randomi:k(-0.15, 0.15, 0.3, 3))
    Send Band(kCentre, p6) * sin(linseg:a(0, p3, $M_PI)) / 4, p4, p7
endin

; Many tiny snaps: thick and dull for cloth, sparse and bright for paper or embers.
;   p5 where it peaks (0 to 1), p6 pitch in Hz, p7 snaps a second, p8 length of a snap in seconds
instr Crinkle
    aSwell = Swell(p3, p5)
    aSnaps = dust:a(1, p7 * (0.3 + k(aSwell)) * randomi:k(0.2, 1.8, 14, 3))
    aGrains = Tails(aSnaps * aSnaps, p8) / (1 + p7 * p8 / 20)
    Send Band(p6 * 2 ^ randomi:k(-0.6, 0.6, 90, 3), 1.2) * aGrains * aSwell, p4, 0.5
endin

; One bubble: a damped tone that rises as it nears the surface.   p5 pitch in Hz
instr Bubble
    p3 = 0.02 + 45 / p5
    Send poscil(Decay(0.0015, p3), p5 * line:a(1, p3, random:i(1.2, 1.9))), p4, random:i(0.35, 0.65)
endin

; Water is its bubbles, many small and a few large.   p5, p6 lowest and highest pitch in Hz, p7 bubbles a second
instr Bubbles
    iBubble = 0
    while iBubble < p3 * p7 do
        iWhen = random:i(0, 1) ^ 1.3
        iSmallness = sqrt(random:i(0, 1))
        iLevel = p4 - iSmallness * 9 - iWhen ^ 3 * 18 - random:i(0, 12)
        schedule "Bubble", iWhen * p3, 1, iLevel, p5 * (p6 / p5) ^ iSmallness
        iBubble += 1
    od
endin

; A throat: breath and a rough falling voice through the resonances of "uh".
;   p5 where it peaks (0 to 1), p6 pitch in Hz, p7 share of voice (0 to 1)
instr Throat
    kPitch = p6 * expon:k(1, p3, 0.65) * (1 + randomi:k(-0.12, 0.12, 110, 3))
    aSource = Noise() * (1 - p7) * randomi:a(0.4, 1.3, 70, 3) + vco2(2 * p7, kPitch)
    aVowel = butterbp(aSource, line:k(680, p3, 450), 160) + butterbp(aSource, line:k(1350, p3, 1150), 200) * 0.7
    aVowel += butterbp(aSource, 2500, 300) * 0.35 + butterbp(aSource, 3500, 500) * 0.15
    aSwell = Swell(p3, p5)
    Send aVowel * aSwell * aSwell * 2, p4, 0.5
endin
