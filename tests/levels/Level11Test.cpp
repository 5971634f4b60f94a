/*
 * Plays level 11 through a Player that taps, drags and uses items by name, and checks what the
 * views then show. The step functions each solve one part and rely on the view and the items that
 * earlier steps left, so their order counts: what searchQuay picks up is spent in fillBay and
 * startEngine. startEngine chains the steps up to the turning of the key, steer brings the
 * submarine in and leave goes out by the hatch. The walkthrough runs this whole path, while the
 * tests hurry, reorder or cut short the same steps.
 */
#include "support/Walkthrough.h"

namespace test {
namespace {

// Taps p1 to p16 in turn until each reads its angle from the list; a tile already in place gets no
// tap. The rotation is read again only after the wait, so that a turn has time to show.
void solveTiles(Player& play) {
    int number = 0;
    for (int angle : {-90, -90, 90, -90, 180, 0, 180, 0, 90, 90, 180, 180, -90, -90, 90, 90}) {
        const std::string tile = "p" + std::to_string(++number);
        // Compares modulo a full turn, as tapping may carry a tile past the listed number: a tile
        // at 270 fits -90, since 270 + 90 = 360 leaves no remainder.
        while ((std::lround(play.get(tile).rotation()) - angle) % 360 != 0) {
            play.tap(tile);
            play.wait(0.25);
        }
    }
}

void searchQuay(Player& play) {
    play.open(1);
    play.tap("bracketBtn");
    play.tap("coverBtn");
    play.wait(0.3);
    play.look("fuse-box-open");
    play.tap("coverBtn");
    play.back();

    play.open(2);
    play.tap("coin2_btn");
    play.tap("cover_btn");
    solveTiles(play);
    play.look("tiles-solved");
    play.wait(1);
    play.look("locker-open");
    play.tap("cover_btn");
    play.tap("cover_btn");
    play.look("letters");
    play.backToScene();

    play.open(3);
    play.tap("coinBtn");
    play.use("Room11Knife", "rope1_btn");
    play.use("Room11Knife", "rope2_btn");
    play.tap("rope1_btn");
    play.wait(0.3);
    play.look("uncovered");
    play.tap("rope2_btn");
    play.tap("hand_btn");
    play.tap("key_btn");
    play.wait(0.3);
    play.look("hand-open");
    play.tap("key_btn");
    play.backToScene();
    // The quay shows what its closeups have taken, opened and cut.
    for (const char* gone :
         {"bracket", "cover2_closed", "cover1_closed", "unlock_puzzle", "rope1", "rope2", "cover", "key", "key_grip"}) {
        EXPECT_FALSE(play.shown(std::string("Room11.") + gone)) << gone;
    }
    EXPECT_FALSE(play.shown("Room11.knife"));
    for (const char* open : {"open_fingers", "cover2_open", "locker_open"}) {
        EXPECT_TRUE(play.shown(std::string("Room11.") + open)) << open;
    }
}

// Wants the cockpit open and the bracket, turbo and fuses in hand. The bracket is offered first to
// show that it is refused and kept, and again once the turbo and fuses are in. The final back
// returns to the view that holds the next step's button.
void fillBay(Player& play) {
    play.tap("CloseupRoom11_4.turbo_btn");
    play.tap("coin3_btn");
    play.use("Room11Bracket", "Room11TurboCloseup.turbo_btn");
    EXPECT_TRUE(play.holds("Room11Bracket")) << "there is nothing to clamp yet";
    play.use("Room11Turbo", "Room11TurboCloseup.turbo_btn");
    play.use("Room11Fuses", "fuses_btn");
    play.use("Room11Bracket", "Room11TurboCloseup.turbo_btn");
    play.look("bay-filled");
    play.back();
}

void matchPairs(Player& play) {
    play.tap("CloseupRoom11_4.systems_btn");
    for (auto [first, second] :
         {std::pair{"c1", "c10"}, {"c2", "c12"}, {"c3", "c7"}, {"c4", "c11"}, {"c5", "c9"}, {"c6", "c8"}}) {
        play.tap(first);
        play.tap(second);
        // Gives the pair time to settle, because a third cover does not open while two are up.
        play.wait(1.1);
    }
    play.look("systems-up");
}

void tuneRadar(Player& play) {
    play.tap("radar_btn");
    int number = 0;
    for (int row : {1, 3, 1, 3, 0, 1, 3, 0}) {
        const std::string point = std::to_string(++number);
        play.tap("Room11RadarPuzzle.b" + point);
        play.wait(0.4);
        // The slider moves sideways but its effect is read from the marker's y, so the drag equals
        // the height still missing. Row 3 lies at 135 + 98 * 3 = 429; a marker at 331 needs a drag
        // of 98.
        play.drag("slider2", 135 + 98 * row - play.get("mc" + point).y(), 0);
    }
    play.wait(6);
    play.look("radar-tuned");
    play.back();
}

/// '<' is the delete key.
void type(Player& play, std::string_view symbols) {
    // A button's number is the symbol's index in the string: '7' taps b6, 'S' b11 and '<' b15.
    // Symbols outside the string have no button.
    for (char symbol : symbols)
        play.tap("Room11CoordinatesCloseup.b" + std::to_string(std::string_view("1234567890NSWE-<").find(symbol)));
}

void setRoute(Player& play) {
    play.tap("coordinates_btn");
    type(play, "79S23E-55N14W");
    play.wait(1);
    play.look("route-set");
    play.back();
    EXPECT_TRUE(play.shown("CloseupRoom11_4.keypad_done")) << "the cockpit's keypad shows the route too";
}

// Starts from the untouched level and ends in the wheel's view with the key turned. Bay, systems,
// radar and route must all be done before the last tap, since the key springs back until then.
void startEngine(Player& play) {
    searchQuay(play);
    play.open(4);
    fillBay(play);
    matchPairs(play);
    play.wait(1.1);
    tuneRadar(play);
    setRoute(play);
    play.tap("smallWheel");
    play.use("Room11Key", "keyBtn");
    play.tap("keyBtn");
}

/// Holds the wheel and turns it by what the arrow shows, until the hatch opens.
void steer(Player& play) {
    const stage::Node& arrow = play.get("navigation.arrow");
    const stage::Node& door = play.get("submarineExit.door");
    const Point hub = play.get("bigWheel.wheel").position();
    const auto rim = [&](double degrees) {
        return play.pixelOf(hub + stage::Matrix::rotation(degrees) * Point{0, -180});
    };

    play.down(rim(0));
    double hand = 0;
    double last = arrow.x();
    bool steered = false;
    for (int tick = 0; tick < 4000 && door.visible(); ++tick) {
        // Steers by the arrow's offset from 298 plus its drift since the last tick, which damps
        // the swing. An arrow at 308 that was at 307 wants 10 * 1.5 + 1 * 30 = 45 degrees; from 0
        // the hand needs six moves for that, turning 8 degrees at most in each.
        const double wanted = std::clamp((arrow.x() - 298) * 1.5 + (arrow.x() - last) * 30, -70.0, 70.0);
        last = arrow.x();
        hand += std::clamp(wanted - hand, -8.0, 8.0);
        play.move(rim(hand));
        // Caught while the current pushes it aside, the arrow shows that it wanders.
        if (!steered && std::abs(arrow.x() - 298) > 40) {
            play.look("steering");
            steered = true;
        }
    }
    play.release();
    // Tells an opened hatch from a loop that merely used up its 4000 ticks.
    EXPECT_FALSE(door.visible());
}

void leave(Player& play) {
    play.back();
    play.back();
    play.look("hatch-open");
    play.tap("exitBtn");
}

const Walkthrough walkthrough(11, [](Player& play) {
    startEngine(play);
    play.wait(3);
    play.look("diving");
    play.back();
    play.back();
    play.look("hatch-shut");
    // From the hatch, back leads to the cockpit again and not to the quay, so smallWheel can be
    // tapped next.
    play.back();
    play.tap("smallWheel");
    play.wait(2);
    EXPECT_FALSE(play.shown("navigation.leg1")) << "no leg is sailed before the first checkpoint";
    steer(play);
    for (const char* leg : {"navigation.leg1", "navigation.leg2", "navigation.leg3", "navigation.leg4"}) {
        EXPECT_TRUE(play.shown(leg)) << leg << " lights once it is sailed";
    }
    play.wait(6.2);
    play.look("surfaced");
    leave(play);
});

TEST(Level11, UnsteeredSubmarineNeverArrivesButCanStillBeBroughtIn) {
    Player play(11);
    startEngine(play);
    play.tap("keyBtn");
    play.turn("bigWheel.wheel", 30);
    EXPECT_EQ(play.get("bigWheel.wheel").rotation(), 0) << "no steering during the dive";

    play.back();
    play.back();
    play.lookAtOptions(120);
    EXPECT_TRUE(play.shown("submarineExit.door"));
    EXPECT_FALSE(play.reachable("exitBtn"));
    EXPECT_EQ(play.text("coordinateTb"), "79S");

    play.back();
    EXPECT_EQ(play.status().closeup, 3) << "there is no way back to the quay";
    play.tap("smallWheel");
    steer(play);
    leave(play);
    play.expectCompleted(11);
}

TEST(Level11, LockerDoorShowsItsTilesAsTurned) {
    Player play(11);
    play.open(2);
    play.tap("cover_btn");
    const double before = play.get("Room11UnlockPuzzle.p3").rotation();
    play.tap("Room11UnlockPuzzle.p3");
    play.wait(0.25);
    play.tap("Room11UnlockPuzzle.p3");
    play.wait(0.25);
    const double turned = play.get("Room11UnlockPuzzle.p3").rotation();
    // Without this, a tile that had come full circle would let the comparisons below pass even if
    // the doors never followed it.
    ASSERT_NE(std::lround(turned - before) % 360, 0);
    play.back();
    play.look("locker-tiles-turned");
    for (const std::string door : {"CloseupRoom11_2.unlock_puzzle.", "Room11.unlock_puzzle."}) {
        EXPECT_EQ(play.get(door + "p3").rotation(), turned) << door;
        EXPECT_EQ(play.get(door + "p4").rotation(), play.get("Room11UnlockPuzzle.p4").rotation()) << door;
    }
}

TEST(Level11, KeypadGroupsItsSymbols) {
    Player play(11);
    play.open(4);
    play.tap("coordinates_btn");
    // The rows share one keypad, so each text builds on the last. Deleting from an empty display
    // does nothing, a dash is put in before a new group, and a 1 after four full groups is
    // refused. Once W completes the route that setRoute types, the last delete changes nothing.
    for (auto [keys, text] : {std::pair{"<79S2", "79S-2"},
                              {"<<", "79S"},
                              {"-", "79S-"},
                              {"23E55N14E1", "79S-23E-55N-14E"},
                              {"<W<", "79S-23E-55N-14W"}}) {
        type(play, keys);
        EXPECT_EQ(play.text("t1"), text) << keys;
    }
}

TEST(Level11, ForgivesAnImpatientPlayer) {
    Player play(11);
    searchQuay(play);
    play.open(4);

    // The key springs back until all is ready, and the radar is dead without the systems.
    play.tap("smallWheel");
    play.use("Room11Key", "keyBtn");
    // The result is dropped on purpose: this clears earlier sounds, so that the check sees just
    // those of the two taps.
    play.sounds();
    play.tap("keyBtn");
    play.tap("keyBtn");
    EXPECT_THAT(play.sounds(), ElementsAre("UnscrewBolt"));
    play.back();
    play.tap("radar_btn");
    play.sounds();
    play.tap("Room11RadarPuzzle.b2");
    play.drag("slider2", -50, 0);
    EXPECT_THAT(play.sounds(), ElementsAre("Deny", "Deny"));
    play.back();

    // A third cover stays shut, and a wrong pair closes behind the player's back.
    play.tap("CloseupRoom11_4.systems_btn");
    const double shut = play.get("c1").x();
    for (const char* cover : {"c1", "c1", "c2", "c3"}) play.tap(cover);
    play.wait(0.4);
    EXPECT_EQ(play.get("c3").x(), shut);
    play.back();
    play.wait(1);
    EXPECT_EQ(play.get("c1").x(), shut);

    // Systems before bay, the reverse of startEngine, shows that these two may come in either
    // order.
    matchPairs(play);
    play.back();
    fillBay(play);
    play.wait(1);
    tuneRadar(play);
    setRoute(play);
    play.tap("smallWheel");
    play.tap("keyBtn");
    play.wait(5.2);
    steer(play);
    leave(play);
    play.expectCompleted(11);
}

}  // namespace
}  // namespace test
