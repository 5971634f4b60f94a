/*
 * Turns gestures on named parts into input events for a real stage, and reads the results back
 * from the stage and the game's static instances. A path is resolved to a node, the node to screen
 * pixels where the hit test lands in it, and one of those pixels is pressed through the same send
 * that carries every other event. The pieces of a gesture share pointer_: slide, circle and
 * release go on from where the last pointer event left it, so a grab comes first. Video and
 * renderer are made on first use, so a run without pictures needs neither.
 */
#include "playtest/Driver.h"

#include <cstdlib>
#include <iostream>

#include "VelloranPreloader.h"
#include "platform/Desktop.h"
#include "stage/Renderer.h"
#include "stage/TextField.h"
#include "tessark/Classes.h"
#include "tessark/Game.h"
#include "tessark/Main.h"
#include "tessark/Model.h"
#include "tessark/Room.h"
#include "tessark/ScaleManager.h"
#include "tessark/ui/Inventory.h"
#include "tessark/ui/InventoryItem.h"

namespace playtest {

using stage::Node;
using stage::Point;
using Kind = platform::Input::Kind;

namespace {

/// Opening a package reads all of it, so the games of one process share the game's own.
std::shared_ptr<stage::Package> openPackage(const std::filesystem::path& file) {
    if (!file.empty()) return std::make_shared<stage::Package>(file);
    static const auto own = std::make_shared<stage::Package>(packageFile());
    return own;
}

// Unnamed nodes add nothing, and each name brings its own dot, so a named part gives
// ".outer.inner". The leading dot lets find match whole names: "Button" does not match
// ".BackButton".
std::string pathOf(const Node& node) {
    const std::string outer = node.parent() ? pathOf(*node.parent()) : "";
    return node.name().empty() ? outer : outer + "." + node.name();
}

}  // namespace

void forEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (Node* child : node.children()) forEachNode(*child, visit);
}

// Member order matters: the stage's construction uses the package and the typesetter, so both
// stand above it. The renderer stands last and is destroyed before the video and the stage it was
// made from.
struct Driver::Game {
    Game(const Options& options, FakeSystem& system, FakeAudio& audio)
        : package(openPackage(options.package)), stage(*package, {system, audio, *typesetter}, options.seed) {}

    std::shared_ptr<stage::Package> package;
    std::unique_ptr<platform::Typesetter> typesetter = platform::makeTypesetter();
    stage::Stage stage;
    std::unique_ptr<platform::Video> video;
    std::unique_ptr<stage::Renderer> renderer;
};

Driver::Driver(const Options& options) {
    system.screen = options.screen;
    system.languageCode = options.language;
    if (!options.saveFolder.empty()) system.folder = options.saveFolder;
    // Runs after the plain options, so it can override them, and before the game is built, so the
    // game starts on the finished machine.
    if (options.machine) options.machine(system);

    game_ = std::make_unique<Game>(options, system, audio);
    if (std::getenv("VELLORAN_TRACE")) stage().onTrace = [](const std::string& line) { std::cerr << line << '\n'; };
    tessark::registerClasses(stage().classes);
    if (options.start == Options::Start::mainMenu) stage().root().add<tessark::Main>().init();
    if (options.start == Options::Start::loader) stage().root().add<VelloranPreloader>();
}

// Defined here because unique_ptr can delete a Game only where the type is complete.
Driver::~Driver() = default;

stage::Stage& Driver::stage() {
    return game_->stage;
}

platform::Video& Driver::video() {
    // The size is taken from system.screen at the first call; a later change there does not resize
    // the picture.
    if (!game_->video) game_->video = platform::makeOffscreenVideo(system.screen);
    return *game_->video;
}

stage::Renderer& Driver::renderer() {
    if (!game_->renderer) game_->renderer = std::make_unique<stage::Renderer>(stage(), video());
    return *game_->renderer;
}

void Driver::level(int number) {
    // Both checks come before the jump, so a wrong number leaves the running game as it was.
    if (!tessark::Main::_instance || !stage().classes.has(tessark::Room::className(number))) {
        throw Error("there is no level " + std::to_string(number));
    }
    tessark::Main::_instance->gotoGame(number);
    ticks(1);
}

// Listeners hear the event first, then the stage handles it, then one tick lets the game react.
// Keys and window events also carry the last pointer position.
void Driver::send(Kind kind) {
    const platform::Input input{kind, pointer_.x, pointer_.y};
    if (onInput) onInput(input);
    stage().handle(input);
    ticks(1);
}

void Driver::down(Point pixel) {
    pointer_ = pixel;
    send(Kind::pointerDown);
}

void Driver::move(Point pixel) {
    pointer_ = pixel;
    send(Kind::pointerMove);
}

void Driver::up(Point pixel) {
    pointer_ = pixel;
    send(Kind::pointerUp);
    // Comes after the tick of the release, so an override sees the game's first reaction to it.
    gestureDone();
}

void Driver::tap(Point pixel) {
    down(pixel);
    release();
}

void Driver::tap(const std::string& path) {
    grab(path);
    release();
}

void Driver::drag(const std::string& path, double dx, double dy) {
    grab(path);
    slide(dx, dy);
    release();
}

void Driver::turn(const std::string& path, double degrees, const std::string& pivot) {
    grabRim(path, pivot);
    circle(pivot.empty() ? path : pivot, degrees);
    release();
}

void Driver::grab(const std::string& path) {
    down(middleOf(get(path), path));
}

// Sorts the reachable spots by distance from the pivot and presses the one three quarters of the
// way out: of 40 spots, index 30. This gives circle a long arm without taking the outermost spot.
// The stable sort keeps ties in grid order, so the choice is repeatable.
void Driver::grabRim(const std::string& path, const std::string& pivot) {
    std::vector<Point> spots = spotsOrThrow(get(path), path);
    const Point origin = originOf(pivot.empty() ? path : pivot);
    std::ranges::stable_sort(spots, {}, [&](Point spot) { return (spot - origin).length(); });
    down(spots[spots.size() * 3 / 4]);
}

void Driver::slide(double dx, double dy) {
    const Point start = pointer_;
    // The distances are stage units but the pointer is in pixels. One scale factor, a, serves both
    // axes.
    const Point way = Point{dx, dy} * stage().stageToScreen().a;
    // No step is longer than 6 stage units: a drag of 20 takes 4 steps of 5. A drag of no length
    // still sends one move.
    const int steps = std::max(1, static_cast<int>(std::ceil(Point{dx, dy}.length() / 6)));
    // Each position is worked out from the start, not from the step before, so rounding does not
    // add up.
    for (int step = 1; step <= steps; ++step) move(start + way * (1.0 * step / steps));
}

void Driver::circle(const std::string& pivot, double degrees) {
    // Read once, so the path stays a true circle even if the pivot moves during the turn.
    const Point origin = originOf(pivot);
    const Point arm = pointer_ - origin;
    // At most 3 degrees a step: a turn of 10 takes 4 steps of 2.5.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / 3)));
    for (int step = 1; step <= steps; ++step) move(origin + stage::Matrix::rotation(degrees * step / steps) * arm);
}

void Driver::release() {
    up(pointer_);
}

void Driver::item(const std::string& type) {
    // Guards the lines below, which use the inventory instance and the item's position unchecked.
    if (!holds(type)) throw Error(type + " is not held");
    const tessark::Inventory& inventory = *tessark::Inventory::_instance;
    Node& held = *inventory.items[inventory.getItemPosition(type)];
    waitUntil([&] { return !stage::isTweening(held); });
    tap(middleOf(held, type));
}

void Driver::back() {
    tap("BackButton");
}

void Driver::key() {
    send(Kind::backKey);
}

void Driver::leave() {
    send(Kind::pointerLeft);
}

void Driver::setActive(bool active) {
    send(active ? Kind::activated : Kind::deactivated);
}

void Driver::wait(double seconds) {
    // Rounds to whole ticks; a time under half a tick, or a negative one, passes none.
    ticks(static_cast<int>(std::lround(seconds * stage::TICKS_PER_SECOND)));
}

void Driver::ticks(int count) {
    for (int i = 0; i < count; ++i) stage().tick();
}

// Asks before the first tick, so a condition that already holds costs no time. Even with
// mostSeconds at 0 there is one tick and a second look before it throws.
void Driver::waitUntil(const std::function<bool()>& done, double mostSeconds) {
    for (int waited = 0; !done(); ++waited) {
        if (waited > mostSeconds * stage::TICKS_PER_SECOND) throw Error("waited in vain");
        ticks(1);
    }
}

void Driver::shot(const std::filesystem::path& file) {
    if (!platform::savePng(renderer().screenshot(), file)) throw Error("cannot write " + file.string());
}

Node* Driver::find(const std::string& path) {
    Node* found = nullptr;
    forEachNode(stage().root(), [&](Node& node) {
        // The node's own name is compared first, which spares building the full path for most
        // nodes. Unnamed nodes are left out because their path equals their parent's and would
        // match in its place.
        if (node.name().empty() || !path.ends_with(node.name()) || !pathOf(node).ends_with("." + path)) return;
        // Later visits lie higher, so a shown node replaces whatever was found, while a hidden one
        // replaces only a hidden one. For shown A, hidden B, shown C the result goes A, A, C.
        if (!found || node.onScreen() || !found->onScreen()) found = &node;
    });
    return found;
}

Node& Driver::get(const std::string& path) {
    Node* found = find(path);
    if (!found) throw Error("there is no " + path + " on the stage");
    return *found;
}

int Driver::frame(const std::string& path) {
    const auto* clip = dynamic_cast<stage::Clip*>(&get(path));
    return clip ? clip->currentFrame() : 1;
}

std::string Driver::text(const std::string& path) {
    const auto* field = dynamic_cast<stage::TextField*>(&get(path));
    return field ? field->text() : "";
}

bool Driver::shown(const std::string& path) {
    const Node* node = find(path);
    return node && node->onScreen() && node->alpha() > 0.02;
}

std::vector<Point> Driver::spotsOn(Node& node, int grid) {
    const stage::Rect box = (node.toStage() * node.bounds()).intersection(stage().visibleArea());
    const stage::Matrix toScreen = stage().stageToScreen();
    std::vector<Point> spots;
    for (int row = 0; row < grid && !box.empty(); ++row) {
        for (int column = 0; column < grid; ++column) {
            // Samples the middle of each grid cell, in whole stage units: a box from 100, 50 wide,
            // with a grid of 5 gives 105, 115, 125, 135 and 145.
            const Point point{std::floor(box.x + box.width * (column + 0.5) / grid),
                              std::floor(box.y + box.height * (row + 0.5) / grid)};
            const Node* hit = stage().root().nodeAt(point);
            if (hit && node.contains(*hit)) spots.push_back(toScreen * point);
        }
    }
    return spots;
}

bool Driver::reachable(const std::string& path) {
    Node* node = find(path);
    return node && !spotsOn(*node).empty();
}

std::vector<Point> Driver::spotsOrThrow(Node& node, const std::string& what) {
    if (!node.onScreen()) throw Error(what + " is hidden");
    // The coarse grid is cheap at 121 hit tests; the fine one, with 6400, runs only when a part
    // shows through gaps the first missed.
    for (const int grid : {11, 80}) {
        if (std::vector<Point> spots = spotsOn(node, grid); !spots.empty()) return spots;
    }
    const Node* cover = stage().root().nodeAt(node.localToStage(node.bounds().centre()));
    throw Error(what + " is covered or off screen; a press at its middle goes to " +
                (cover ? pathOf(*cover) : "nothing"));
}

Point Driver::middleOf(Node& node, const std::string& what) {
    const std::vector<Point> spots = spotsOrThrow(node, what);
    Point mean;
    for (const Point spot : spots) mean = mean + spot * (1.0 / static_cast<double>(spots.size()));
    // The mean itself may fall in a hole or under a cover, so the nearest real spot is returned.
    // For spots at 0, 10 and 50 in a row the mean is 20 and the answer 10.
    return std::ranges::min(spots, {}, [&](Point spot) { return (spot - mean).length(); });
}

Point Driver::originOf(const std::string& path) {
    return stage().stageToScreen() * get(path).localToStage({});
}

Point Driver::pixelOf(Point roomPosition) {
    // The shift is in stage units, so it is added before the scaling to pixels.
    return stage().stageToScreen() * (roomPosition + Point{tessark::ScaleManager::baseAdjust, 0});
}

Status Driver::status() {
    Status status;
    if (const tessark::Main* shell = tessark::Main::_instance; shell && !shell->children().empty()) {
        status.screen = shell->children().back()->name();
        if (status.screen == "BackButton") status.screen = "Game";
    }
    // Without a room the fields keep their defaults, such as level 0 and closeup -1.
    if (const tessark::Room* room = tessark::Game::room) {
        status.level = tessark::Game::_instance->currentRoom;
        status.roomState = room->roomState;
        status.closeup = room->currentCloseup;
        status.selected = tessark::Inventory::getSelectedType();
        for (const tessark::InventoryItem* held : tessark::Inventory::_instance->items) {
            // Empty slots are skipped, so an index in this list is not a slot number.
            if (held) status.items.push_back(held->type);
        }
    }
    status.coins = tessark::Model::collectedCoinsInLevel;
    return status;
}

bool Driver::holds(const std::string& type) {
    return tessark::Game::room && tessark::Inventory::_instance->hasItem(type);
}

std::vector<std::string> Driver::sounds() {
    std::vector<std::string> names;
    // The count survives between calls and works as a bookmark, since playbacks are only ever
    // appended.
    for (; soundsHeard_ < audio.playbacks.size(); ++soundsHeard_) names.push_back(audio.playbacks[soundsHeard_].name);
    return names;
}

std::vector<std::string> Driver::loops() const {
    std::vector<std::string> names;
    for (const FakeAudio::Playback& playback : audio.playbacks) {
        // A repeat count of 100 or more is taken as endless.
        if (playback.repeats >= 100 && !playback.stopped && playback.name != "Melo") names.push_back(playback.name);
    }
    return names;
}

}  // namespace playtest
