#pragma once

#include "tessark/rooms/room9/ChestUnlockPuzzle.h"
#include "tessark/rooms/room9/ExitCloseup.h"
#include "tessark/rooms/room9/MetalDetectorPuzzle.h"

namespace tessark::room9 {

/// A stretch of beach with a box under it, to be found, dug up and taken.
class DigSpot : public Closeup {
public:
    MetalDetectorPuzzle& metalDetectorPzl;
    bool boxIsFound = false;
    bool boxIsDug = false;

protected:
    struct Plan {
        std::string number;  ///< in the names of its X, sand and box
        Point goal;
        std::vector<std::string> rocks;
        std::string item;
        Point itemFrom;
    };

    DigSpot(const char* asset, const Plan& plan)
        : Closeup(asset), metalDetectorPzl(addInner<MetalDetectorPuzzle>(plan.goal, plan.rocks)), plan_(plan) {
        onPress(child("detector_btn"), &DigSpot::search);
        listen(metalDetectorPzl.found, &DigSpot::boxFound);
    }

    virtual void moveSand() = 0;

    /// One press on the button moves the cover, the next takes what lay under it, and later ones search the sand.
    void conceal(const std::string& button, const std::string& cover, const std::string& thing,
                 std::function<bool()> take) {
        onPress(child(button), [=, this] {
            Animation::fadeOut(child(cover), "WhooshShort");
            onBeach(cover).hide();
            nextPress(child(button), [=, this] {
                if (!take()) return;
                hide(child(thing), onBeach(thing));
                nextPress(child(button), &DigSpot::search);
            });
        });
    }

    void concealCoin(const std::string& rock, const std::string& coin, Point from) {
        conceal("rock_btn", rock, coin, [from] {
            giveCoin(from);
            return true;
        });
    }

private:
    void search() {
        if (!boxIsFound && selected("Room9DetectorCharged")) openInner(metalDetectorPzl);
    }

    void boxFound() {
        boxIsFound = true;
        show(child(mark), x_button, onBeach(mark));
        Room9::_instance->removeMetalDetector();
        onPress(x_button, &DigSpot::dig);
    }

    void dig() {
        if (!selected("Room9Shovel")) return;
        boxIsDug = true;
        hide(child(mark), onBeach(mark), onBeach("sand" + plan_.number));
        show(child("box_cover"), child(box));
        moveSand();
        Room9::_instance->removeShovel();
        placeItem(x_button, plan_.item, plan_.itemFrom, {&child(box), &child("box_cover"), &onBeach(box)});
    }

    const Plan plan_;
    const std::string mark = "x" + plan_.number;
    const std::string box = "box" + plan_.number;
    Clip& x_button = child(mark + "_button");
};

/// The sand below the palm.
class CloseupRoom9_3 : public DigSpot {
public:
    CloseupRoom9_3() : DigSpot("CloseupRoom9_3", {"1", {-116, -250}, {}, "Room9Box2", {698, 247}}) {
        concealCoin("rock1", "coin1", {384, 460});
    }

private:
    void moveSand() override { Animation::fadeOut(child("sand1_1"), "SandDigging"); }
};

/// The sand before the door.
class CloseupRoom9_4 : public DigSpot {
public:
    CloseupRoom9_4() : DigSpot("CloseupRoom9_4", {"3", {-566, -1155}, {"rock3", "rock4"}, "Room9Box3", {799, 575}}) {
        concealCoin("rock2", "coin2", {352, 578});
        conceal("shovel_btn", "board", "shovel", [] { return giveItem("Room9Shovel", {653, 357}); });
        onPress(child("exit_btn"), [this] { openInner(exitCloseup); });
    }

    void open() override { directOpen = false; }

    ExitCloseup& exitCloseup = addInner<ExitCloseup>();
    bool directOpen = false;  ///< the door was reached straight from the scene

private:
    void moveSand() override { Animation::fadeOut(child("sand3_2"), "SandDigging"); }
};

/// The sand round the chest.
class CloseupRoom9_5 : public DigSpot {
public:
    CloseupRoom9_5() : DigSpot("CloseupRoom9_5", {"2", {-562, -163}, {"rock1", "rock2"}, "Room9Box1", {829, 241}}) {
        onPress(child("chest_btn"), [this] { openInner(chestUnlockPzl); });
        listen(chestUnlockPzl.solved, &CloseupRoom9_5::chestPuzzleComplete);
    }

    ChestUnlockPuzzle& chestUnlockPzl = addInner<ChestUnlockPuzzle>(child("puzzle_cam_view"));

private:
    void moveSand() override { Animation::fadeIn(child("sand2_2"), "SandDigging"); }

    void chestPuzzleComplete() {
        sound("DoorOpen");
        hide(chestUnlockPzl, child("puzzle_cam_view"), onBeach("chest_closed"));
        Animation::fadeIn(child("chest_open"));
        child("key").show();
        placeItem(child("chest_btn"), "Room9Key", {430, 351}, {&child("key"), &onBeach("key")});
    }
};

}  // namespace tessark::room9
