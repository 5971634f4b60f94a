/*
 * Runs the display tree, the pointer and the clock behind the one current stage. Input is turned
 * into stage units, matched to a node and sent from that node up through its parents. A tick runs
 * the scheduler, then the frames, then the tick handlers. Both paths empty `destroyed_` last.
 */
#include "stage/Stage.h"

#include <cassert>

namespace stage {
namespace {

Stage* currentStage = nullptr;

}  // namespace

Stage::Stage(Package& content, Host machine, std::uint32_t seed)
    : package(content), host(machine), generator_(seed), root_(std::make_unique<Node>()) {
    const auto font = [&](const char* path) { return package.read(path).value_or(""); };
    if (!host.typesetter.load(font("fonts/regular.ttf"), font("fonts/bold.ttf")))
        throw package.damaged("it has no font");
    assert(!currentStage);
    // Set only after the fonts have loaded, so a constructor that throws leaves no stage current.
    // `root_` is made earlier, while there is none yet.
    currentStage = this;
}

Stage::~Stage() {
    // The order matters: handlers of `closing` still find the tree, and nodes can still reach the
    // current stage while they are being destroyed.
    closing.send();
    root_.reset();
    destroyed_.clear();
    currentStage = nullptr;
}

Stage& Stage::current() {
    assert(currentStage);
    return *currentStage;
}

void Stage::handle(const platform::Input& input) {
    using Kind = platform::Input::Kind;
    switch (input.kind) {
        case Kind::pointerDown:
        case Kind::pointerMove:
        case Kind::pointerUp: handlePointer(input); break;
        case Kind::pointerLeft: deliver(Pointer::leave, *root_); break;
        case Kind::activated: activated.send(); break;
        case Kind::deactivated: deactivated.send(); break;
        case Kind::backKey: {
            BackKeyEvent key;
            backKey.send(key);
            // Once set, this stays set, even if a later back key is kept.
            quit_ |= !key.kept;
            break;
        }
    }
    // Waits until the handlers are done, because `deliver` and `handlePointer` hold plain node
    // pointers across their calls.
    destroyed_.clear();
}

void Stage::handlePointer(const platform::Input& input) {
    using Kind = platform::Input::Kind;
    const Point exact = stageToScreen().inverse() * Point{input.x, input.y};
    const Point whole{std::round(exact.x), std::round(exact.y)};
    // Moves from 10.2 to 10.4 both round to 10 and send nothing. Presses and releases go on even
    // at an unchanged point.
    if (whole == pointer_ && input.kind == Kind::pointerMove) return;
    pointer_ = whole;
    // Comes before the hit test, so that the test sees the dragged node in its new place.
    followDrag();

    Node* hit = root_->nodeAt(pointer_);
    Node& target = hit ? *hit : *root_;
    if (input.kind == Kind::pointerMove) return deliver(Pointer::move, target);
    if (input.kind == Kind::pointerDown) {
        pressed_ = target;
        return deliver(Pointer::down, target);
    }

    // What is clicked is the innermost node that holds both the press and the release.
    Node* clicked = std::exchange(pressed_, {}).get();
    while (clicked && !clicked->contains(target)) clicked = clicked->parent();
    // The clicked node is settled before this call, whose handlers may end it; hence the check
    // that it is alive.
    deliver(Pointer::up, target);
    if (clicked && clicked->alive()) deliver(Pointer::click, *clicked);
}

void Stage::followDrag() {
    Node* dragged = drag_.dragged.get();
    if (!dragged) return;
    // A part taken off the display in mid-drag no longer knows where the pointer is.
    if (!root_->contains(*dragged)) return;
    dragged->moveTo(drag_.within.clamp(dragged->parent()->mouse() + drag_.offset));
}

void Stage::deliver(Pointer type, Node& target) {
    // The way up is fixed first: a handler may move or end any node on it.
    std::vector<Node*> listeners;
    for (Node* node = &target; node; node = node->parent()) listeners.push_back(node);
    for (Node* node : listeners) {
        if (node->hears(type)) node->signal(type).send({target, *node, pointer_});
    }
}

void Stage::tick() {
    scheduler.tick();
    framesDue_.send();
    ticked.send();
    destroyed_.clear();
}

Matrix Stage::stageToScreen() const {
    const auto [width, height] = host.system.screenSize();
    const double scale = std::min(width / WIDTH, height / HEIGHT);
    return {scale, 0, 0, scale, std::round((width - WIDTH * scale) / 2), 0};
}

Rect Stage::visibleArea() const {
    const auto [width, height] = host.system.screenSize();
    return stageToScreen().inverse() * Rect{0, 0, static_cast<double>(width), static_cast<double>(height)};
}

DrawList Stage::drawList() const {
    DrawList list;
    root_->paintContents({.list = &list, .clip = visibleArea()});
    return list;
}

const Layout& Stage::layout(std::string_view asset) {
    if (const Layout* found = package.layout(asset)) return *found;
    reportMissing("the asset " + std::string(asset));
    // Static, since the caller gets a reference that must outlive this call.
    static const Layout nothing;
    return nothing;
}

void Stage::reportMissing(const std::string& what) {
    // A name is listed once, but traced each time it is asked for.
    if (std::ranges::find(missing_, what) == missing_.end()) missing_.push_back(what);
    trace("Missing: " + what);
}

double random() {
    // The generator's highest value is one less than the divisor, so the result stays below 1.
    // Every call moves the shared sequence on, so an added call changes all later draws.
    return static_cast<double>(Stage::current().generator_()) / 4294967296.0;
}

int milliseconds() {
    return static_cast<int>(Stage::current().scheduler.ticks() * 1000 / TICKS_PER_SECOND);
}

void trace(const std::string& line) {
    if (currentStage && currentStage->onTrace) currentStage->onTrace(line);
}

}  // namespace stage
