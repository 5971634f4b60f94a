/*
 * Runs the voyage from the ignition key to the tower. The key button first takes the key and then
 * turns it; once the cockpit is ready, the engine starts, the dive plays and the legs begin. On
 * each tick the wheel eases towards the held angle, and during the voyage that angle also steers
 * the course, whose progress brings on the next checkpoint. init has to run before anything else,
 * since it sets the pointers into the cockpit that the other methods use.
 */
#include "tessark/rooms/room11/SubmarineGame.h"

#include <array>
#include <cmath>
#include <string>
#include "tessark/FXSounds.h"
#include "tessark/effects/starfield/StarField.h"
#include "tessark/rooms/Room11.h"
#include "tessark/rooms/room11/CloseupRoom11_4.h"

namespace tessark::room11 {
namespace {

constexpr std::array coordinateTexts{"79S", "23E", "55N", "14W"};
constexpr double totalBarWidth = 445;
constexpr double maxRot = 45;
constexpr double ARROW_CENTRE = 298;
constexpr double arrowRadius = 232;
constexpr int blinkSpeed = 20;

}  // namespace

void SubmarineGame::init(CloseupRoom11_4& cockpit) {
    main = &cockpit;
    coordinateTb = &cockpit.navigation.child<stage::TextField>("coordinateTb");
    arrow = &cockpit.navigation.child("arrow");
    bar = &cockpit.navigation.child("bar");

    helm.turnedBy([this](double step) { currentRot = std::clamp(currentRot + step, -maxRot, maxRot); })
        .onlyIf([this] { return gameOn; })
        .onStart([] { FXSounds::doStop("Click"); })
        .onEnd([this] { currentRot = 0; })
        .arm();
    onClick(keyBtn, &SubmarineGame::insertKey);
    onTick(&SubmarineGame::update);
    showCourse();
}

void SubmarineGame::insertKey() {
    if (!useItem("Room11Key")) return;
    sound("PlaceMetalPart");
    show(key, main->smallWheel.child("key"));
    // The same button now turns the key, so the handler that asks for the item has to go first.
    offClick(keyBtn);
    onClick(keyBtn, &SubmarineGame::turnKey);
}

void SubmarineGame::turnKey() {
    // The flag drops at the first press and comes back only after a failed turn has sprung back,
    // so presses in between do nothing and the engine can't be started twice.
    if (!std::exchange(canTurnKey, false)) return;
    if (main->readyToDive()) return startEngine();

    sound("UnscrewBolt");
    tween(key, 0.4).rotation(45).ease(Ease::strongOut).then([this] {
        tween(key, 0.4).rotation(0).ease(Ease::strongIn).then([this] { canTurnKey = true; });
    });
}

void SubmarineGame::startEngine() {
    sound("SubmarineSlow", 0.7);
    after(2, [] {
        FXSounds::doStop("SubmarineSlow");
        sound("SubmarineSlow", 0.7);
    });
    tween(key, 0.4).rotation(90).ease(Ease::strongOut);
    main->smallWheel.child("key").setRotation(90);
    Room11::_instance->startTravel();
    after(1, &SubmarineGame::dive);
}

void SubmarineGame::dive() {
    Clip& stairs = main->water.child("stairs");
    tween(stairs, 3).alpha(0).ease(Ease::quadIn);
    tween(stairs, 4).y(-496).ease(Ease::quadInOut).then([this, &stairs] {
        stairs.removeFromParent();
        make<StarField>().createField(main->water, -400, -210, 800, 430, 30);
        gameOn = true;
        nextCheckpoint();
    });
}

void SubmarineGame::nextCheckpoint() {
    sound("ButtonPlastic");
    // The counter still names the leg just completed; it is 0 on the first call, when there is
    // none to show.
    if (currentCheckpoint > 0) show(main->navigation.child("leg" + std::to_string(currentCheckpoint)));
    // Legs count from 1, so the fifth call raises the counter to 5, past the four texts, and ends
    // the voyage.
    if (++currentCheckpoint > std::ssize(coordinateTexts)) return finish();
    course.startLeg(currentCheckpoint);
    coordinateTb->setText(coordinateTexts[currentCheckpoint - 1]);
    // The text toggles at 140, 120 and so on down to 0. Eight toggles, an even number, leave it as
    // visible as it was, and a leg lasts some 500 ticks at the least, so the blinking is over
    // before the next one.
    blinkCnt = 8 * blinkSpeed;
}

void SubmarineGame::update() {
    // The wheel eases towards where the hand holds it, and settles there rather than creeping for ever.
    const double lag = currentRot - wheel.rotation();
    if (std::abs(lag) < 0.01) {
        wheel.setRotation(currentRot);
    } else {
        // A twelfth of the gap is closed per tick: from 0 towards 45 the first move is 3.75
        // degrees.
        wheel.rotateBy(lag / 12);
    }
    main->water.setRotation(-wheel.rotation() / 5);
    if (!gameOn) return;

    // The course takes the held angle, not the eased one, so steering acts ahead of the wheel's
    // picture.
    course.step(currentRot);
    if (course.checkpointProgress >= 1) nextCheckpoint();
    showCourse();
    if (blinkCnt > 0 && --blinkCnt % blinkSpeed == 0) coordinateTb->setVisible(!coordinateTb->visible());
}

void SubmarineGame::showCourse() {
    arrow->setX(ARROW_CENTRE + course.arrowPosition * arrowRadius);
    // An empty bar keeps a scale of 1/445, one unit of its full width, rather than 0.
    bar->setScale(std::max(course.checkpointProgress, 1 / totalBarWidth), 1);
}

void SubmarineGame::finish() {
    gameOn = false;
    helm.finish();
    currentRot = 0;
    Room11::_instance->endTravel();
    after(2, &SubmarineGame::surface);
}

void SubmarineGame::surface() {
    Clip& tower = main->water.add<Clip>("TowerEmerge");
    tower.moveTo({-480, -506});
    tower.setAlpha(0);
    StarField::_instance->disable();
    tween(tower, 4).y(-212).alpha(1).ease(Ease::quadInOut);
}

}  // namespace tessark::room11
