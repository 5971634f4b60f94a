/*
 * Drives a guided lesson as a state machine over a room. Events from the room and inventory, calls
 * from closeups and taps on the layer each advance it only if the current step expects them.
 * Showing a step looks up its layout, places a blocker with or without an opening, and then puts
 * up the text box. After some steps the layer hides but remembers its step, and later events
 * resume it. The walkthrough prompt uses the same blocker and box, and cuts a running lesson
 * short.
 */
#include "tessark/tutorial/Tutorial.h"

#include <utility>

#include "stage/TextField.h"
#include "tessark/Animation.h"
#include "tessark/Game.h"
#include "tessark/Language.h"
#include "tessark/Main.h"
#include "tessark/Room.h"
#include "tessark/ScaleManager.h"
#include "tessark/ui/Inventory.h"

namespace tessark {

namespace {

const std::string KEY = "room1Key";
const std::string PIPE = "room1PipeNoLever";
const std::string HANDLE = "room1Handle";

constexpr int CAGE_CLOSEUP = 0;
constexpr int PIPE_CLOSEUP = 1;
constexpr int WINDOW_CLOSEUP = 2;

/// What a step leaves open to taps.
enum class Opening { none, spot, backButton, item };

/// How a step looks. Places are room positions.
struct Look {
    Opening opening;
    Point box;
    Point spot{};
};

constexpr Point USUAL_BOX{600, 585};

// clang-format off
constexpr Look STEPS[] = {
    /* arrival      */ {Opening::none,       USUAL_BOX},
    /* unease       */ {Opening::none,       USUAL_BOX},
    /* lookAtPipe   */ {Opening::spot,       {780, 440}, {390, 520}},
    /* takePipe     */ {Opening::spot,       {450, 600}, {730, 375}},
    /* goBack       */ {Opening::backButton, {650, 500}},
    /* explore      */ {Opening::none,       USUAL_BOX},
    /* lowerLatch   */ {Opening::spot,       {600, 280}, {590, 575}},
    /* upperLatch   */ {Opening::spot,       {600, 380}, {590, 55}},
    /* leftDoor     */ {Opening::spot,       {600, 600}, {480, 315}},
    /* finishWindow */ {Opening::none,       USUAL_BOX},
    /* selectKey    */ {Opening::item,       {390, 615}},
    /* unlockCage   */ {Opening::spot,       {390, 615}, {603, 390}},
    /* selectPart   */ {Opening::item,       {390, 615}},
    /* joinParts    */ {Opening::item,       USUAL_BOX},
    /* farewell     */ {Opening::none,       USUAL_BOX},
};
// clang-format on

constexpr double BOX_HALF_WIDTH = 256;
constexpr double TEXT_AREA_HEIGHT = 268;
constexpr double APPEAR_SECONDS = 0.6;
constexpr double UNSEEN = 0.01;
constexpr double DIMMED = 0.6;

/// Where the blocker covers the whole screen and has its opening above the top edge.
constexpr Point OUT_OF_REACH{500, -140};

Point roomToStage(Point place) {
    return {place.x + ScaleManager::baseAdjust, place.y};
}

void drop(Clip*& part) {
    // The pointer is cleared along with the part, so the next user sees null and makes a new one.
    if (part) std::exchange(part, nullptr)->destroy();
}

}  // namespace

Tutorial::Tutorial(Room& level) : room(level) {
    _instance = this;
    setName("Tutorial");
}

Tutorial::~Tutorial() {
    // A newer Tutorial may already have registered itself before this one is destroyed; its
    // pointer must stay.
    if (_instance == this) _instance = nullptr;
}

void Tutorial::startTutorial() {
    mode = Mode::tutorial;
    // showTutorial refuses a step that is not ahead of the current one, so the state has to go
    // below arrival for arrival to be shown.
    tutorialState = starting;
    listen(room.events, &Tutorial::roomEvent);
    listen(Inventory::_instance->events, &Tutorial::inventoryEvent);
    // Keeps taps from the room during the delay before the first box.
    blockAll();
    after(0.6, [this] { showTutorial(arrival); });
}

// Following the player

void Tutorial::roomEvent(const RoomEvent& event) {
    if (event.type == RoomEvent::OPEN_CLOSEUP) closeupOpened(event.data.closeupId);
    if (event.type == RoomEvent::GO_BACK && at(goBack)) tutorialAction();
}

void Tutorial::closeupOpened(int closeupId) {
    if (closeupId == PIPE_CLOSEUP && at(lookAtPipe)) {
        showBackButton(false);
        showTutorial(takePipe);
    } else if (closeupId == WINDOW_CLOSEUP && tutorialState == explore) {
        // The mode is not checked, because a tap on the explore text hides the layer while the
        // state stays at explore. The window lesson starts either way.
        showBackButton(false);
        showTutorial(lowerLatch);
    } else if (closeupId == CAGE_CLOSEUP && tutorialState < selectKey && Inventory::_instance->hasItem(KEY)) {
        // Reached from any earlier step once the key is held, so a player who opened the window
        // unaided skips straight from explore to selectKey.
        beginWithItem(selectKey, KEY);
    }
}

void Tutorial::inventoryEvent(const InventoryEvent& event) {
    if (event.type == InventoryEvent::ITEM_COLLECTED) itemCollected(event.data.itemId);
    if (event.type == InventoryEvent::ITEM_SELECTED) itemSelected(event.data.itemId);
    if (event.type == InventoryEvent::ITEMS_COMBINED && at(joinParts)) tutorialAction();
}

void Tutorial::itemCollected(const std::string& type) {
    const Inventory& inventory = *Inventory::_instance;
    if (at(takePipe) && type == PIPE) {
        showBackButton(true);
        showTutorial(goBack);
    } else if (tutorialState == unlockCage && inventory.hasItem(PIPE) && inventory.hasItem(HANDLE)) {
        // Here the layer is normally hidden, since completing unlockCage ended that part, so only
        // the state is compared. Whichever part is collected last starts the step.
        beginWithItem(selectPart, HANDLE);
    }
}

void Tutorial::itemSelected(const std::string& type) {
    if (at(selectKey) && type == KEY) {
        // The blocker and selector must return from the inventory before unlockCage places them
        // over the room.
        leaveInventory();
        Inventory::enable(false);
        showTutorial(unlockCage, true);
    } else if ((at(selectPart) || at(joinParts)) && (type == PIPE || type == HANDLE)) {
        // Whichever part is in hand, the other is the one to tap.
        showTutorial(joinParts, true);
        // If joinParts is already showing, showTutorial returns at once, but the opening still
        // moves. With the pipe selected it points at the handle, and the other way round.
        pointAtItem(type == PIPE ? HANDLE : PIPE);
    }
}

void Tutorial::openCage() {
    if (at(unlockCage)) tutorialAction();
}

void Tutorial::sliderComplete() {
    // If the left door is reported both here and through leftDoorOpen, the first report moves the
    // state on and the second finds no match.
    if (at(lowerLatch) || at(upperLatch) || at(leftDoor)) tutorialAction();
}

void Tutorial::leftDoorOpen() {
    if (at(leftDoor)) tutorialAction();

    // Opened without guidance: the window has nothing left to teach, and its door could not be opened again.
    if (mode == Mode::none && tutorialState == explore) tutorialState = finishWindow;
}

// The steps

/// The player has done what the step asked for.
void Tutorial::tutorialAction() {
    switch (tutorialState) {
        case arrival: return showTutorial(unease, true);
        case unease: return showTutorial(lookAtPipe);
        case goBack: return showTutorial(explore);
        case explore: return hideTutorial();
        case lowerLatch: return showTutorial(upperLatch);
        case upperLatch: return showTutorial(leftDoor);
        case leftDoor: return showTutorial(finishWindow);
        case joinParts:
            // Dropped while still lent out, so leaveInventory has only the inventory to raise. As
            // farewell comes up instantly, nothing else would remove the selector.
            drop(blocker);
            drop(selector);
            leaveInventory();
            return showTutorial(farewell, true);
        case finishWindow:
        case unlockCage:
        case farewell:
            showBackButton(true);
            Inventory::enable();
            return hideTutorial();
        // Steps such as takePipe and selectKey end up here; they advance from their own events
        // instead.
        default: return;
    }
}

/// With `instant` the box of the step before stays, and only its text and place change.
void Tutorial::showTutorial(Step part, bool instant) {
    // Steps never repeat or run backwards, so a late event is harmless. givenUp, at 20, lies
    // beyond every step and thereby ends the lesson for good.
    if (part <= tutorialState) return;
    mode = Mode::tutorial;
    tutorialState = part;
    if (!instant) removeParts();
    // Removes the tap handler of a text-only step; otherwise a tap could skip a step that waits
    // for a certain action.
    offClick(*this);

    // The step's number is the index into STEPS and also part of its text key: takePipe is 3, so
    // it reads "Tutorial3". A change to the order of Step must be made in all three places.
    const Look& look = STEPS[part];
    switch (look.opening) {
        case Opening::none:
            onClick(*this, &Tutorial::tutorialAction);
            blockAll();
            break;
        case Opening::spot: blockAllBut(roomToStage(look.spot)); break;
        case Opening::backButton: blockAllBut(Point{100 - ScaleManager::xAdjust / 2, 690}.truncated()); break;
        case Opening::item: break;  // pointAtItem follows
    }
    showInfoBox(Language::getText("Tutorial" + std::to_string(part)), look.box, instant);
}

/// Resumes with a step that has the player select an item.
void Tutorial::beginWithItem(Step part, const std::string& type) {
    showBackButton(false);
    showTutorial(part);
    // The step waits for a selection event, so it starts with nothing in hand.
    Inventory::deselectItem(false);
    pointAtItem(type);
}

void Tutorial::hideTutorial() {
    // The mode changes at once, while the parts stay until the fade ends, so at() matches nothing
    // in between. A box must be showing, as infoBox is used unchecked.
    mode = Mode::none;
    offClick(*this);
    for (Node* button : promptButtons) Animation::fadeOut(*button);
    tween(*infoBox, 0.2).alpha(0).ease(Ease::quadIn).then(&Tutorial::removeParts);
}

// The walkthrough prompt

void Tutorial::showWalkthrough() {
    if (mode == Mode::walkthrough) return;
    // Must come before the mode is changed, as only a running lesson is to be skipped.
    if (mode == Mode::tutorial) interrupt();
    removeParts();
    mode = Mode::walkthrough;

    blockAll();
    showInfoBox(Language::getText("WalkthroughText") + "\n" + Language::getText("WalkthroughText2"), USUAL_BOX, false);
    onClick(addPromptButton("WatchButton", {435, 250}),
            [] { Main::_instance->showWalkthroughVideo(Game::_instance->currentRoom); });
    onClick(addPromptButton("LaterButton", {435, 336}), &Tutorial::hideTutorial);
}

void Tutorial::interrupt() {
    // Goes to the end of the interrupted part, so later parts can still start. From takePipe it
    // becomes explore, from upperLatch finishWindow, and from finishWindow onwards givenUp.
    tutorialState = tutorialState <= explore ? explore : tutorialState <= leftDoor ? finishWindow : givenUp;
    showBackButton(true);
    Inventory::enable();
    Inventory::_instance->raise();
}

Node& Tutorial::addPromptButton(std::string_view asset, Point place) {
    Node& button = *promptButtons.emplace_back(&add<Clip>(asset));
    button.moveTo(place);
    Animation::fadeIn(button);
    return button;
}

// The parts

void Tutorial::showInfoBox(const std::string& text, Point place, bool instant) {
    if (!infoBox) infoBox = &make<Clip>("InfoBox");
    addChild(*infoBox);
    infoBox->moveTo(roomToStage(place));

    // A 4:3 screen would cut the leftmost boxes off.
    infoBox->setX(std::max(infoBox->x(), BOX_HALF_WIDTH - ScaleManager::xAdjust / 2));

    auto& tb = infoBox->child<stage::TextField>("box.tb");
    tb.setText(text);
    // Centres the text vertically: a text 100 high gets y 84.
    tb.setY((TEXT_AREA_HEIGHT - tb.textHeight()) / 2);

    // A box kept from the step before is already visible, and fading it in again would make it
    // flicker.
    if (instant) return;
    infoBox->setAlpha(0);
    tween(*infoBox, APPEAR_SECONDS).alpha(1).ease(Ease::strongOut);
}

void Tutorial::blockAll() {
    if (!blocker) blocker = &add<Clip>("TutorialBlocker");
    // Also resets a blocker that an earlier step had dimmed.
    blocker->setAlpha(UNSEEN);
    blocker->moveTo(OUT_OF_REACH);
}

void Tutorial::blockAllBut(Point spot) {
    blockAll();
    if (!selector) selector = &add<Clip>("TutorialSelector");
    // The marker lies over the very spot to be tapped and must not catch the tap itself.
    selector->setMouseEnabled(false);
    blocker->moveTo(spot);
    selector->moveTo(spot);
    selector->setScale(1);
    tween(*blocker, APPEAR_SECONDS).alpha(DIMMED).ease(Ease::strongOut);
}

/// Lends the blocker to the inventory, so that it dims the other slots too, and lifts the box over it.
void Tutorial::pointAtItem(const std::string& type) {
    Inventory& inventory = *Inventory::_instance;
    blockAllBut({});
    inventory.addBlocker(*blocker, *selector, inventory.getItemPosition(type));
    // Has to follow blockAllBut, which sets the scale back to 1.
    selector->setScale(0.75);  // to fit the rack
    raise();
}

void Tutorial::leaveInventory() {
    if (blocker) addChild(*blocker);
    if (selector) addChild(*selector);
    // Undoes the raise in pointAtItem, which had put this layer above the inventory.
    Inventory::_instance->raise();
}

void Tutorial::showBackButton(bool shown) {
    if (room.backBtn) room.backBtn->setVisible(shown);
}

void Tutorial::removeParts() {
    drop(blocker);
    drop(selector);
    drop(infoBox);
    // The list is emptied before its buttons are destroyed, so no dangling pointers stay behind
    // for hideTutorial to fade.
    for (Node* button : std::exchange(promptButtons, {})) button->destroy();
}

}  // namespace tessark
