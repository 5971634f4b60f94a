#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"

namespace tessark::room9 {

/// Three disks, each turned by its button, that a lever pushes into the lock. All must be there, and upright.
class ChestUnlockPuzzle : public View {
public:
    explicit ChestUnlockPuzzle(Clip& lockPicture) : View("ChestUnlockPuzzle"), picture(lockPicture) {
        for (int i = 0; i < 3; ++i) {
            disks[i]->setRotation(DISKS[i].start);
            onPress(child("b" + std::to_string(i + 1)), &ChestUnlockPuzzle::rotateDisk, i);
        }
        onPress(child("install_btn"), &ChestUnlockPuzzle::placeDisks);
        lever.refuseIf([this](double step) { return leverRefuses(step); }).sounds("UICLICK").arm();
    }

    stage::Signal<> solved;

private:
    static constexpr struct {
        Point home;
        double start, step;
    } DISKS[] = {{{839, 172}, 90, 90}, {{355, 169}, 180, 90}, {{597, 587}, 72, 72}};

    void placeDisks() {
        for (int i = 0; i < 3; ++i) {
            if (!useItem("Room9SO" + std::to_string(i + 1))) continue;
            sound("MetalSlide");
            show(*disks[i], picture.child(disks[i]->name()));
            if (++placed == 3) child("install_btn").hide();
            return;
        }
        sound("LockSound");
    }

    void rotateDisk(int i) {
        if (disksInserted || turning) return;
        turning = true;
        tween(*disks[i], 0.2).rotation(disks[i]->rotation() + DISKS[i].step).ease(Ease::backOut).then([this] {
            turning = false;
        });
    }

    bool leverRefuses(double step) {
        const double angle = handle1.rotation();
        if ((angle <= 0 && step < 0) || (angle >= 30 && step > 0)) return true;
        if (disksInserted ? angle < 15 : angle > 15) throwLever();
        return false;
    }

    void throwLever() {
        disksInserted = !disksInserted;
        lever.drop();
        sound("ArrowHit");
        picture.child("c4_complete").setVisible(disksInserted);
        tween(handle1, 0.2).rotation(disksInserted ? 35 : 0).ease(Ease::backOut);
        for (int i = 0; i < 3; ++i) {
            for (Clip* part : {disks[i], carriers[i]}) {
                tween(*part, disksInserted ? 0.2 : 0.3).position(disksInserted ? Point{593, 308} : DISKS[i].home);
            }
        }
        cancel(&ChestUnlockPuzzle::checkComplete);
        if (disksInserted) after(0.2, &ChestUnlockPuzzle::checkComplete);
    }

    void checkComplete() {
        if (placed < 3) return;
        for (Clip* disk : disks) {
            if (disk->rotation() != 0) return;
        }
        lever.finish();
        after(0.5, [this] { solved.send(); });
    }

    Clip& picture;
    int placed = 0;
    bool turning = false;
    bool disksInserted = false;
    const std::vector<Clip*> disks = numbered("c", 3);
    const std::vector<Clip*> carriers = numbered("p", 3);
    Clip& handle1 = child("handle1");
    Turn lever{*this, handle1, Smoothed{}};
};

}  // namespace tessark::room9
