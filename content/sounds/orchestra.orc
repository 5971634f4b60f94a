; The orchestra that every score in this folder is played on. See docs/sound.md.
;
; Each instrument's p4 is its level in dB, which only balances the layers of one sound:
; the baker sets the loudness of the whole.

sr = 44100
ksmps = 32
nchnls = 2
0dbfs = 1

seed 1887  ; Fixed, so that a bake repeats.

gaLeft init 0
gaRight init 0

; Places a sound in the room, from 0 (left) to 1 (right).
opcode Send, 0, aii
    aSound, iDecibels, iPan xin
    aLeft, aRight pan2 aSound * ampdb(iDecibels), iPan
    gaLeft += aLeft
    gaRight += aRight
endop

; White noise of unit power.
opcode Noise, a, 0
    xout random:a(-1.732, 1.732)
endop

; A band of noise of about unit power. The width is a fraction of the centre frequency.
opcode Band, a, ki
    kCentre, iWidth xin
    kWidth = min(kCentre * iWidth, 12000)
    aBand butterbp Noise(), kCentre, kWidth
    xout butterlp(aBand, min(kCentre * 3, 15000)) * sqrt(sr / 3 / kWidth)
endop

; The envelope of a movement: up to 1 at the given fraction of its length, then dying away to nothing.
opcode Swell, a, ii
    iLength, iPeak xin
    aRise = sin(linseg:a(0, iLength * iPeak, $M_PI_2))
    aFall = cos(linseg:a(0, iLength * iPeak, 0, iLength * (1 - iPeak), $M_PI_2))
    xout aRise * aFall * aFall
endop

; Falls by 60 dB over the given time, after an attack just long enough not to click.
opcode Decay, a, ii
    iAttack, iRing xin
    xout linseg:a(0, iAttack, 1) * expon:a(1, iRing, 0.001)
endop

; Gives each impulse a tail that falls by 60 dB over the given time.
opcode Tails, a, ai
    aImpulses, iRing xin
    xout biquad(aImpulses, 1, 0, 0, 1, -(0.001 ^ (1 / (iRing * sr))), 0)
endop

#include "solids.orc"
#include "fluids.orc"
#include "machines.orc"
#include "music.orc"

; Fills one channel of a stereo table with a room's echo, of unit energy: noise that dies away and darkens.
opcode FillEcho, 0, iii
    iTable, iChannel, iFrames xin
    iSample = 0
    iFrame = 0
    while iFrame < iFrames do
        iAge = iFrame / iFrames
        iBrightness = 0.06 + 0.5 * exp(-3 * iAge)
        iSample += iBrightness * (random:i(-1, 1) - iSample)
        tableiw iSample * 0.001 ^ iAge * sqrt(160 / iFrames), 2 * iFrame + iChannel, iTable
        iFrame += 1
    od
endop

; The room, through which everything is heard: every score plays it once, for as long as its other notes last.
; It comes last so that it runs after them.   p4 level of the echo, p5 its length in seconds
instr Room
    iRing = p5
    p3 += iRing + 1
    iFrames = int(iRing * sr)
    iEcho ftgen 0, 0, -2 * iFrames, -2, 0
    FillEcho iEcho, 0, iFrames
    FillEcho iEcho, 1, iFrames
    iBlock = iRing > 2 ? 2048 : 256  ; Also the delay before the echo starts.
    aLeft, aRight ftconv butterhp(gaLeft + gaRight, 120) * ampdb(p4) / 2, iEcho, iBlock
    outs gaLeft + aLeft, gaRight + aRight
    clear gaLeft, gaRight
endin
