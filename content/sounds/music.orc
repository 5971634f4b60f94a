; Tuned instruments. Each takes p5 as a MIDI note number; scores mostly play them through Phrase.

; Low notes to the left, high ones to the right, as along a comb.
opcode PanOf, i, i
    iNote xin
    xout limit(0.5 + (iNote - 69) / 70, 0.25, 0.75)
endop

; A steel tine, clamped at one end and plucked by a pin. It rings freely, whatever its p3.
instr MusicBox
    iHz = cpsmidinn(p5)
    p3 = 4.5 * (440 / iHz) ^ 0.6
    aTine = (poscil:a(0.8, iHz) + poscil:a(0.2, iHz + 0.9)) * Decay(0.002, p3)
    aTine += poscil(Decay(0.002, p3 / 2) * 0.16, iHz * 2) + poscil(Decay(0.002, p3 / 4) * 0.05, iHz * 3)
    aTine += poscil(Decay(0.001, p3 / 8) * 0.14, min(iHz * 6.267, 15000))
    aPin = Band(2600, 1) * Decay(0.0005, 0.025) * 0.03
    Send (aTine + aPin) * linseg:a(1, p3 - 0.1, 1, 0.1, 0) / 2, p4, PanOf(p5)
endin

; A small struck bar of brass, ringing for p3 and a little more.
instr Chime
    iHz = cpsmidinn(p5)
    p3 += 0.6
    aBar = (poscil:a(0.7, iHz) + poscil:a(0.3, iHz + 3.1)) * Decay(0.001, p3)
    aBar += poscil(Decay(0.001, p3 / 2) * 0.3, iHz * 2.756)
    aBar += poscil(Decay(0.001, p3 / 5) * 0.15, min(iHz * 5.404, 16000))
    Send (aBar + Band(5000, 1) * Decay(0.0003, 0.012) * 0.1) / 2, p4, PanOf(p5)
endin

; A wine glass under a wet finger: slow to speak, and beating gently.
instr Glass
    iHz = cpsmidinn(p5)
    iHeld = p3
    p3 += 1.2
    aEnvelope transeg 0, iHeld * 0.3, -2, 1, iHeld * 0.7, 0, 0.8, 1.2, -6, 0
    aRim = poscil:a(0.8, iHz) + poscil:a(0.2, iHz + 2.3) + poscil:a(0.1, iHz * 2) + poscil:a(0.035, iHz * 3)
    Send (aRim + Band(iHz * 2, 0.05) * 0.015) * aEnvelope / 2, p4, 1 - PanOf(p5)
endin

; One muted player, never quite in tune or in step with the next.
opcode Bow, a, i
    iHz xin
    kVibrato = poscil:k(linseg:k(0, 0.9, 0.003), random:i(4.4, 5.4)) + randomi:k(-0.002, 0.002, 1.3, 3)
    xout vco2(1, iHz * (1 + kVibrato), 0, 0.5, random:i(0, 1))
endop

; Low strings: a leader and two behind, through a cello's body.
instr Strings
    iHz = cpsmidinn(p5)
    iHeld = p3
    iAttack = min(0.7, iHeld / 2)
    p3 += 1
    aEnvelope transeg 0, iAttack, -1, 1, iHeld - iAttack, 0, 0.8, 1, -4, 0
    aPlayers = Bow(iHz) + (Bow(iHz * 1.003) + Bow(iHz * 0.997)) * 0.35 + Noise() * 0.05
    aBody = butterlp(aPlayers, 350 + iHz * 1.5 + 450 * k(aEnvelope))
    aBody += butterbp(aPlayers, 210, 70) * 0.5 + butterbp(aPlayers, 1450, 400) * 0.1
    Send aBody * aEnvelope / 2, p4, PanOf(p5 + 18)
endin

; Splits the first word off a text.
opcode FirstWord, SS, S
    SText xin
    iSpace strindex SText, " "
    SWord strsub SText, 0, iSpace
    SRest strsub SText, iSpace + 1, -1
    while strchar(SRest) == 32 || strchar(SRest) == 124 do  ; Spaces and bar lines.
        SRest strsub SRest, 1, -1
    od
    xout SWord, SRest
endop

; Plays a line of notes, such as "A4 - D5 | Bb4 . .", whose steps share p3 equally: "-" holds the note before,
; "." rests, and "|" is only for the reader.   p5 instrument, p6 the line
instr Phrase
    iNotes[] init 128
    iHold = -1
    iRest = 0
    iSteps = 0
    SLine strcat strget(p6), " "
    while strlen(SLine) > 0 do
        SWord, SLine FirstWord SLine
        if strcmp(SWord, "-") == 0 then
            iNotes[iSteps] = iHold
        elseif strcmp(SWord, ".") != 0 then
            ; Csound wants the octave first.
            iLast = strlen(SWord) - 1
            iNotes[iSteps] = ntom:i(strcat(strsub(SWord, iLast, -1), strsub(SWord, 0, iLast)))
        endif
        iSteps += 1
    od

    iStep = 0
    while iStep < iSteps do
        iEnd = iStep + 1
        while iNotes[iEnd] == iHold do
            iEnd += 1
        od
        if iNotes[iStep] != iRest then
            ; A player leans into the middle of a line, and is never exactly on time.
            iLevel = p4 + 2 * sin($M_PI * iStep / iSteps) - random:i(1, 2.5)
            iLate = iStep == 0 ? 0 : random:i(0, 0.012)
            schedule nstrnum(strget(p5)), p3 * iStep / iSteps + iLate, p3 * (iEnd - iStep) / iSteps, iLevel,
                     iNotes[iStep]
        endif
        iStep = iEnd
    od
    turnoff
endin
