/*
 * Tests the inventory inside a running level, through taps on its items and through its own calls.
 * A listener turns its events into short lines, which the tests compare along with the sounds, the
 * lit slots and the items held. Items get into a slot by a flight from the room or, for a test's
 * setup, directly. Taking the events or the sounds empties their record, so each check sees what
 * came since the last one.
 */
#include "tessark/ui/Inventory.h"

#include "support/Player.h"

namespace test {
namespace {

using tessark::Inventory;
using tessark::InventoryEvent;
using Strings = std::vector<std::string>;

class InventoryTest : public testing::Test {
protected:
    InventoryTest() {
        ear.listen(inventory.events, [this](const InventoryEvent& event) {
            // An event about one item has its id; a combination leaves that empty and names the
            // two parts.
            const auto& [id, id1, id2] = event.data;
            heard.push_back(std::string(event.type) + " " + (id.empty() ? id1 + " " + id2 : id));
        });
        play.sounds();
    }

    // The last argument puts the items straight into their slots, with no flight and no sound, and
    // the events of the setup are forgotten.
    void hold(const Strings& types) {
        for (const std::string& type : types) Inventory::addItem(type, 0, 0, true);
        heard.clear();
    }

    Strings events() { return std::exchange(heard, {}); }

    std::vector<int> litSlots() {
        std::vector<int> lit;
        for (int slot = 0; slot < Inventory::SLOTS; ++slot) {
            // Slots count from 0, their backgrounds from 1.
            if (play.shown("Inventory.bg" + std::to_string(slot + 1))) lit.push_back(slot);
        }
        return lit;
    }

    Player play{1, {.screen = SCREEN_2_1}};
    // The instance belongs to the level that the player has just started, so the player must be
    // declared first.
    Inventory& inventory = *Inventory::_instance;
    stage::Owner ear;
    Strings heard;
};

TEST_F(InventoryTest, AnItemFliesFromTheRoomToItsSlotAndOnlyThenTakesTaps) {
    const stage::Node& key = *Inventory::addItem("room1Key", 690, 345);
    EXPECT_EQ(key.localToStage({}), (Point{523, 345}));
    EXPECT_THAT(events(), ElementsAre("itemCollected room1Key"));
    EXPECT_THAT(play.sounds(), ElementsAre("Collect"));

    // Halfway through a flight of 0.6 seconds the key is midway between 523 and 1183, at 853, and
    // a tap on it selects nothing.
    play.wait(0.3);
    EXPECT_NEAR(key.localToStage({}).x, (523 + 1183) / 2, 1);
    play.tap("room1Key");
    EXPECT_EQ(Inventory::getSelectedType(), "na");

    play.wait(0.3);
    EXPECT_EQ(key.localToStage({}), (Point{1183, 102}));
    play.tap("room1Key");
    EXPECT_EQ(Inventory::getSelectedType(), "room1Key");
}

TEST_F(InventoryTest, ItemsKeepTheirSlotsAndASixthIsRefused) {
    // The brooms lie in slots 1 and 3. The lookup gives the first, and each removal takes one of
    // them. The pipe does not move up from slot 4, and a new item takes the lowest free slot.
    hold({"room1Key", "room1Broom", "room1Handle", "room1Broom", "room1Pipe"});
    EXPECT_EQ(Inventory::addItem("room1Bowcutters"), nullptr);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(play.sounds(), IsEmpty());
    EXPECT_EQ(inventory.getItemPosition("room1Broom"), 1);

    inventory.removeItemOfType("room1Broom");
    inventory.removeItemOfType("room1Broom");
    EXPECT_FALSE(inventory.hasItem("room1Broom") || play.find("room1Broom"));
    EXPECT_EQ(inventory.getItemPosition("room1Pipe"), 4);
    EXPECT_EQ(Inventory::addItem("room1Bowcutters")->slot, 1);

    // The landing must not bring back an item that was removed on its way.
    inventory.removeItemOfType("room1Bowcutters");  // in mid flight
    play.wait(1);
    EXPECT_THAT(play.status().items, ElementsAre("room1Key", "room1Handle", "room1Pipe"));
}

TEST_F(InventoryTest, TapsSelectMoveAndDropTheSelection) {
    hold({"room1Key", "room1Broom"});
    play.item("room1Key");
    play.item("room1Broom");
    EXPECT_THAT(litSlots(), ElementsAre(1));
    EXPECT_EQ(play.audio.last("Click")->volume, 0.5);
    play.item("room1Broom");
    EXPECT_THAT(litSlots(), IsEmpty());
    // Selecting the broom moved the selection without a deselect event for the key. Removing the
    // selected item below clears the selection silently as well.
    EXPECT_THAT(events(), ElementsAre("itemSelected room1Key", "itemSelected room1Broom", "itemDeselected room1Broom"));

    play.item("room1Key");
    inventory.removeItemOfType("room1Broom");
    EXPECT_THAT(litSlots(), ElementsAre(0));
    inventory.removeItemOfType("room1Key");
    EXPECT_THAT(litSlots(), IsEmpty());
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_THAT(events(), ElementsAre("itemSelected room1Key"));
}

TEST_F(InventoryTest, TwoPartsCombineInEitherOrder) {
    for (const Strings& order : {Strings{"room1Handle", "room1PipeNoLever"}, {"room1PipeNoLever", "room1Handle"}}) {
        hold({"room1PipeNoLever", "room1Key", "room1Handle"});
        // The part is gone after the combination, so its place is kept here. The new pipe starts
        // from there, has hardly moved when it is measured, and takes the first slot in both
        // orders.
        const Point tapped = play.get(order[1]).position();
        play.item(order[0]);
        play.item(order[1]);

        EXPECT_THAT(events(), ElementsAre("itemSelected " + order[0], "itemCollected room1Pipe",
                                          "itemsCombined " + order[0] + " " + order[1]));
        EXPECT_LT((play.get("room1Pipe").position() - tapped).length(), 20);
        EXPECT_THAT(play.status().items, ElementsAre("room1Pipe", "room1Key"));
        EXPECT_EQ(Inventory::getSelectedType(), "na");
        EXPECT_THAT(litSlots(), IsEmpty());
        // The same inventory serves the second order, which needs its slots empty.
        inventory.removeItemOfType("room1Pipe");
        inventory.removeItemOfType("room1Key");
    }
}

TEST_F(InventoryTest, DisabledItIgnoresTapsButItsButtonWorks) {
    hold({"room1Key"});
    Inventory::enable(false);
    play.tap("room1Key");
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(play.sounds(), IsEmpty());

    EXPECT_FALSE(play.shown("Inventory.help"));
    play.tap("Inventory.options");
    EXPECT_EQ(play.status().screen, "OptionsMenu");
}

TEST_F(InventoryTest, CoinsInQuickSuccessionShareOneFlightAndAllCount) {
    // Each coin comes before the last has landed and sends the one flying coin back to its start.
    // The counter stays at 0 until that flight ends and then takes all three at once. The coin
    // beside it swells to 1.25 and settles back at 1.
    for (int coin = 0; coin < 3; ++coin) {
        Inventory::collectCoin(942, 566);
        EXPECT_EQ(play.get("Inventory.coin1").localToStage({}), (Point{787, 566}));
        play.wait(0.4);
        EXPECT_EQ(play.text("coinCounter"), "0");
    }
    play.wait(0.4);
    EXPECT_EQ(play.text("coinCounter"), "3");
    EXPECT_FALSE(play.shown("Inventory.coin1"));
    EXPECT_NEAR(play.get("Inventory.coin2").scaleX(), 1.25, 0.02);
    play.wait(0.3);
    EXPECT_EQ(play.get("Inventory.coin2").scaleX(), 1);

    play.level(1);
    EXPECT_EQ(play.status().coins, 0);
    EXPECT_EQ(play.text("coinCounter"), "0");
}

}  // namespace
}  // namespace test
