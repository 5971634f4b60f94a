; Solid things, by modal synthesis: a body is a bank of decaying resonances, and an instrument is a way of
; setting it going. After the level, each instrument here takes the body:
;
;   p5 material, p6 lowest resonance in Hz (small things are high), p7 ring time in seconds,
;   p8 hardness of the contact in Hz (felt 500, wood 3000, steel 9000)

; Resonance n lies near 1 + gap * n ^ stretch times the lowest. Damping shortens the higher ones,
; and grit is the share of contact noise.
opcode Material, iiiii, S
    SName xin
    ;                                           count  gap   stretch damping grit
    if strcmp(SName, "steel") == 0 then
        iTraits[] fillarray                     12,    0.75, 1.25,   0.45,   0.5
    elseif strcmp(SName, "plate") == 0 then
        iTraits[] fillarray                     36,    0.42, 1.2,    0.35,   0.4
    elseif strcmp(SName, "glass") == 0 then
        iTraits[] fillarray                     6,     1.3,  1.3,    0.4,    0.25
    elseif strcmp(SName, "wood") == 0 then
        iTraits[] fillarray                     18,    0.55, 1.15,   0.6,    0.6
    elseif strcmp(SName, "stone") == 0 then
        iTraits[] fillarray                     20,    0.6,  1.1,    0.4,    1.4
    elseif strcmp(SName, "bakelite") == 0 then
        iTraits[] fillarray                     9,     0.6,  1.1,    0.5,    0.8
    elseif strcmp(SName, "card") == 0 then
        iTraits[] fillarray                     14,    0.5,  1.1,    0.8,    1.2
    elseif strcmp(SName, "pipe") == 0 then
        iTraits[] fillarray                     10,    2,    1,      0.7,    0.7
    else
        prints "WARNING: there is no material called %s\n", SName
    endif
    xout iTraits[0], iTraits[1], iTraits[2], iTraits[3], iTraits[4]
endop

; The body's resonances from the given one upwards. Their scatter follows from the body's pitch,
; so one thing struck twice sounds like itself.
opcode Modes, a, aSiii
    aForce, SMaterial, iLowest, iRing, iMode xin
    iCount, iGap, iStretch, iDamping, iGrit Material SMaterial
    iScatter = frac(abs(sin(iLowest + iMode * 12.9898)) * 43758.5453)
    iRatio = iMode == 0 ? 1 : 1 + iGap * (iMode + 0.7 * iScatter - 0.35) ^ iStretch
    aSound = 0
    if iMode < iCount && iLowest * iRatio < 15000 then
        iAngle = 2 * $M_PI * iLowest * iRatio / sr
        iRadius = 0.001 ^ (iRatio ^ iDamping / (iRing * sr))
        iWeight = (0.4 + frac(iScatter * 97)) * (iScatter < 0.5 ? -1 : 1) / sqrt(iCount) / iRatio ^ 0.15
        aSound biquad aForce, iWeight * sin(iAngle), 0, 0, 1, -2 * iRadius * cos(iAngle), iRadius ^ 2
        aSound += Modes(aForce, SMaterial, iLowest, iRing, iMode + 1)
    endif
    xout aSound
endop

; What a body gives off when knocked by a train of impulses.
opcode Knocks, a, aSiii
    aImpulses, SMaterial, iLowest, iRing, iHardness xin
    iCount, iGap, iStretch, iDamping, iGrit Material SMaterial
    aContact = butterhp(Noise() * Tails(aImpulses, min(iRing / 3, 0.06)), iLowest) * iGrit / 2
    xout butterlp(Modes(aImpulses, SMaterial, iLowest, iRing, 0) + aContact, iHardness)
endop

; Impulses at a changing rate, the first at once.
opcode Impulses, a, ki
    kRate, iLength xin
    aNone = 0
    aPhase, aWrap syncphasor kRate, aNone
    xout mpulse(1, 0) + aWrap * linseg:a(1, iLength - 0.004, 1, 0.001, 0)
endop

; One blow. It lasts as long as the body rings.
instr Strike
    p3 = p7 * 1.2
    Send Knocks(mpulse(1, 0), strget(p5), p6, p7, p8), p4, 0.5
endin

; A run of blows: a ratchet, a chain, a bounce, a piston.
;   p9, p10 blows a second at the start and the end, p11 unevenness (0 to 1), p12 change of level in dB
instr Rattle
    iLength = p3
    p3 += p7 * 1.2
    kRate = expseg:k(p9, iLength, p10, 1, p10) * (1 + randomi:k(-0.8, 0.8, p9, 3) * p11)
    aForce = (1 - random:a(0, 0.25 + 0.7 * p11)) * expon:a(1, iLength, ampdb(p12))
    Send Knocks(Impulses(kRate, iLength) * aForce, strget(p5), p6, p7, p8), p4, 0.5
endin

; Stick and slip: a hinge or a board lets go so often that the slips become a pitch.
;   p9, p10, p11 slips a second at the start, the middle and the end
instr Creak
    iLength = p3
    p3 += p7
    kRate = expseg:k(p9, iLength / 2, p10, iLength / 2, p11, 1, p11)
    kRate *= 1 + randomi:k(-0.1, 0.1, 13, 3) + randomi:k(-0.03, 0.03, 140, 3)
    aForce = sqrt(Swell(iLength, 0.3)) * (1 + randomi:a(-0.5, 0.3, 17, 3)) / sqrt(1 + kRate * p7 / 7)
    Send Knocks(Impulses(kRate, iLength) * aForce, strget(p5), p6, p7, p8), p4, 0.5
endin

; One surface dragged over another.   p9 bumps a second, p10 where the movement is fastest (0 to 1)
instr Scrape
    iLength = p3
    p3 += p7
    aSpeed = Swell(iLength, p10)
    aBumps = randomi:a(0.3, 1.2, p9, 3) * randomi:a(0.6, 1.2, p9 * 3.7, 3)
    aForce = butterlp(Noise(), p8 * (0.4 + 0.6 * k(aSpeed))) * aBumps * aSpeed
    aBody = Modes(aForce, strget(p5), p6, p7, 0) * sqrt(28 / (p7 * sr))
    Send (aBody + butterhp(aForce, p6) * 0.5) / 2, p4, 0.5
endin

; Pieces of many sizes falling, thickly at first. The body is that of the largest.   p9 how many
instr Scatter
    iPiece = 0
    while iPiece < p9 do
        iWhen = random:i(0, 1) ^ 2
        scoreline_i sprintf({{i "Strike" %f 1 %f "%s" %f %f %f}}, iWhen * p3, p4 - iWhen * 16 - random:i(0, 10),
                            strget(p5), p6 * 2 ^ random:i(0, 2), p7 * random:i(0.3, 1), p8)
        iPiece += 1
    od
endin
