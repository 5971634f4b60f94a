/*
 * Turns the steps of a level into taps, key presses and waits, and checks the state that the game
 * reports afterwards. A finished gesture comes back through gestureDone(), which takes a picture
 * when the view has changed and then runs the interlude.
 */
#include "support/Player.h"

#include "stage/Stage.h"
#include "tessark/Model.h"
#include "tessark/controls/View.h"
#include "tessark/ui/Inventory.h"
#include "tessark/ui/InventoryItem.h"

namespace test {

Player::~Player() {
    EXPECT_THAT(stage().missing(), IsEmpty());
}

void Player::open(int closeup) {
    tap("closeup_btn_" + std::to_string(closeup));
}

void Player::use(const std::string& type, const std::string& path) {
    if (status().selected != type) item(type);
    tap(path);
}

void Player::combine(const std::string& first, const std::string& second) {
    if (status().selected != first) item(first);
    item(second);
}

void Player::backToScene() {
    // The limit turns a back button that never goes away into an error instead of an endless loop.
    for (int presses = 0; find("BackButton"); ++presses) {
        if (presses == 10) throw playtest::Error("the back button does not lead to the scene");
        back();
    }
}

void Player::lookAtOptions(double seconds) {
    key();
    EXPECT_EQ(status().screen, "OptionsMenu");
    wait(seconds);
    // The menu may have closed during the wait, and the key would then do something else.
    if (status().screen == "OptionsMenu") key();
}

void Player::expectCompleted(int number, int coins) {
    const bool last = number == tessark::Model::NUMBER_OF_LEVELS;
    waitUntil([&] { return status().screen != "Game"; });
    EXPECT_EQ(status().screen, last ? "EndScreen" : "LevelSelect");
    // Levels count from 1 and the array from 0.
    EXPECT_EQ(tessark::Model::levelState[number - 1], coins);
    wait(15);
    EXPECT_THAT(loops(), IsEmpty());
}

void Player::look(const std::string& caption) {
    if (album.empty()) return;
    std::filesystem::create_directories(album);
    ++shots_;

    // Things on their way to the inventory would pass for things in the room, so the picture shows them arrived.
    std::vector<std::pair<stage::Node*, Point>> flying;
    if (const stage::Node* inventory = find("Inventory")) {
        for (stage::Node* part : inventory->children()) {
            const auto* held = dynamic_cast<tessark::InventoryItem*>(part);
            if (!held && part->name() != "coin1") continue;
            flying.emplace_back(part, part->position());
            part->moveTo(held ? tessark::Inventory::slotCentre(held->slot) : Point{0, -100});
        }
    }
    shot(album / ((shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + caption + ".png"));
    // Put back where they were, so the picture does not disturb the game.
    for (const auto& [part, place] : flying) part->moveTo(place);
}

std::string Player::view() {
    std::string topmost;
    playtest::forEachNode(stage().root(), [&](stage::Node& node) {
        // Later nodes overwrite earlier ones, so the last visible view visited wins.
        if (dynamic_cast<tessark::View*>(&node) && node.onScreen()) topmost = node.name();
    });
    return topmost;
}

void Player::gestureDone() {
    // Taps made by the interlude end up here as well and would start it again without end.
    if (inInterlude_) return;
    // The exchange stores the new view and returns the old one, so lastView_ already names the new
    // view when it captions the picture.
    if (!album.empty() && std::exchange(lastView_, view()) != view() && !lastView_.empty()) look(lastView_);
    if (!interlude) return;
    inInterlude_ = true;
    interlude();
    inInterlude_ = false;
}

}  // namespace test
