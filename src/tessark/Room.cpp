/*
 * Runs a level's scene from its first press to its closing zoom. init() builds the closeups and
 * arms the buttons; a press leads through itemClicked() to openCloseup(), and goBack() undoes
 * that. roomReady() ends play and either reports completion at once or freezes the scene into a
 * picture, disposes of it and zooms in first. `roomState` and `disposed_` keep the ending and the
 * clean-up from running twice.
 */
#include "tessark/Room.h"

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "tessark/Game.h"
#include "tessark/Model.h"
#include "tessark/ScaleManager.h"
#include "tessark/Utils.h"

namespace tessark {
namespace {

constexpr std::string_view BUTTON_PREFIX = "closeup_btn_";

}  // namespace

Room::Room(int level, int closeupCount, int buttonCount)
    : View("Room" + std::to_string(level)),
      roomId(level),
      numCloseups(closeupCount),
      clickables(numbered(BUTTON_PREFIX, buttonCount)),
      pictures_(stage::Stage::current().package.preload("room" + std::to_string(level))) {
    instance = this;
    setCrop(AREA);
}

Room::~Room() {
    if (instance == this) instance = nullptr;
}

std::string Room::className(int level) {
    return "tessark.rooms.Room" + std::to_string(level);
}

// Level 3, closeup 2 gives "tessark.rooms.room3::CloseupRoom3_2". The name must match the
// registered one exactly.
std::string Room::closeupClassName(int level, int number) {
    const std::string n = std::to_string(level);
    return "tessark.rooms.room" + n + "::CloseupRoom" + n + "_" + std::to_string(number);
}

void Room::init() {
    for (int number = 1; number <= numCloseups; ++number) {
        Closeup* closeup = stage::Stage::current().classes.make<Closeup>(closeupClassName(roomId, number), *this);
        if (closeup) closeups.push_back(closeup);
    }
    for (Clip* button : clickables) onPress(*button, &Room::itemClicked);
    show();
}

void Room::itemClicked(const stage::PointerEvent& press) {
    const std::string& button = press.currentTarget.name();
    // Button names count from 1 and indices from 0: "closeup_btn_3" opens index 2. Presses on
    // clips with other names are ignored here.
    if (button.starts_with(BUTTON_PREFIX)) openCloseup(std::stoi(button.substr(BUTTON_PREFIX.size())) - 1);
}

// An index out of range is ignored. A closeup already open stays underneath, which is why
// removeCloseups() goes through the whole list.
void Room::openCloseup(int closeupId) {
    if (closeupId < 0 || closeupId >= std::ssize(closeups)) return;
    Closeup& closeup = *closeups[closeupId];
    addChild(closeup);
    currentCloseup = closeupId;
    addBackButton();
    sound("Click");
    closeup.open();
    events.send({RoomEvent::OPEN_CLOSEUP, {closeupId}});
    stopMainEffects();
}

void Room::disableCloseup(int closeupId) {
    offPress(child(std::string(BUTTON_PREFIX) + std::to_string(closeupId)), &Room::itemClicked);
}

void Room::goBack() {
    removeCloseups();
    removeBackButton();
    startMainEffects();
    events.send({RoomEvent::GO_BACK});
}

void Room::removeCloseups() {
    for (Closeup* closeup : closeups) {
        if (closeup->parent() != this) continue;
        closeup->removeFromParent();
        closeup->close();
    }
    currentCloseup = -1;
}

// Replaces any earlier button, so `backBtn` refers to the only one. Half of `xAdjust` is the extra
// width on the left: with 200 extra units, x is 60 - 100 = -40. The button is handed to the game
// for showing, not added to the room.
void Room::addBackButton() {
    removeBackButton();
    backBtn = &make<Clip>("BackButton");
    backBtn->moveTo({60 - ScaleManager::xAdjust / 2, 690});
    onPress(*backBtn, &Room::goBack);
    Game::_instance->showBackButton(*backBtn);
}

void Room::removeBackButton() {
    if (backBtn) std::exchange(backBtn, nullptr)->destroy();
}

void Room::roomReady(bool leaveCloseup) {
    if (over()) return;
    // Goes back while the state is still "play", so GO_BACK listeners do not yet find the room
    // over. The next call covers a button that is still there when no closeup is to be left.
    if (leaveCloseup && backBtn) goBack();
    removeBackButton();
    roomState = "over";
    sound("Success");
    Game::_instance->levelSolved();
    // The last level skips the zoom and is reported at once.
    if (roomId == Model::NUMBER_OF_LEVELS) return Game::_instance->levelComplete();
    showSepiaZoom();
}

// The order matters: the scene must be drawn before dispose() takes it apart, and the bitmap and
// tween must come after, or the clean-up would reach them too.
void Room::showSepiaZoom() {
    stage::Picture snapshot(1200, 750);
    snapshot.fill(0x000000);
    snapshot.draw(*this);
    Utils::filterToSepia(snapshot);
    dispose();
    add<stage::Bitmap>(std::move(snapshot));
    tween(zoom, 0.8).to(1).onUpdate(&Room::applyZoom).then([this] {
        after(1, [] { Game::_instance->levelComplete(); });
    });
}

// Scales about `centre` by shifting the room back by the growth. At `zoom` 1 the scale is about
// 1.67 and the position about (-611, -250), so the centre stays at (499, 375) on the stage.
void Room::applyZoom() {
    constexpr Point centre{666, 375};
    const double scale = 1 + zoom / 1.5;
    setScale(scale);
    moveTo(Point{ScaleManager::baseAdjust, 0} - centre * (scale - 1));
}

void Room::deactivateMe() {
    hide();
    // Visibility still follows the menus after disposal, as the sepia picture is shown then, but
    // the level's own hooks must no longer run.
    if (disposed_) return;
    stopMainEffects();
    deactivateRoom();
}

void Room::activateMe() {
    show();
    if (disposed_) return;
    startMainEffects();
    activateRoom();
}

// disposeRoom() runs first, while the scene's children still exist; the pictures are let go last,
// once the display objects are dealt with.
void Room::dispose() {
    if (std::exchange(disposed_, true)) return;
    disposeRoom();
    stopEverything();
    Utils::disposeDisplayObjectContainer(*this);
    releasePictures();
    pictures_.clear();
}

}  // namespace tessark
