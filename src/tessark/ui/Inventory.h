#pragma once

#include <map>

#include "stage/TextField.h"
#include "tessark/ui/InventoryEvent.h"
#include "tessark/ui/InventoryItem.h"

namespace tessark {

/// The rack at the right edge of the screen: five slots, the level's coin counter and the options button. A tap selects
/// an item, and a tap on another that fits it combines the two. Each level has a new one, which the static operations
/// act on. The places that they take are room positions.
class Inventory : public stage::Clip {
public:
    static constexpr int SLOTS = 5;
    static constexpr int slotStartX = 138;
    static constexpr int slotStartY = 102;
    static constexpr int slotHeight = 120;

    static inline Inventory* _instance = nullptr;

    Inventory();
    ~Inventory() override;

    /// By slot; null where one is empty. An item keeps its slot until it is removed.
    std::array<InventoryItem*, SLOTS> items{};
    InventoryItem* currentItem = nullptr;
    bool enabled = true;
    stage::Signal<const InventoryEvent&> events;

    /// Flies a new item to the lowest empty slot, or with `instant` puts it there silently. Null when all are taken.
    static InventoryItem* addItem(const std::string& type, int x = 0, int y = 0, bool instant = false);

    /// "na" when nothing is selected.
    static std::string getSelectedType();
    static void deselectItem(bool notify = true);

    /// While it is disabled, taps on items do nothing. The buttons still work.
    static void enable(bool flag = true);

    static void collectCoin(int x = 0, int y = 0);

    /// The two items, in either order, turn into the results.
    static void defineCombination(const std::string& item1, const std::string& item2,
                                  const std::vector<std::string>& resultItem);

    /// Removes every item of that type. It sends no event, not even for the selected one.
    void removeItemOfType(const std::string& type);
    bool hasItem(const std::string& type) const { return getItemPosition(type) != -1; }

    /// The lowest slot that holds an item of that type, or -1.
    int getItemPosition(const std::string& type) const;

    static stage::Point slotCentre(int slot);

    /// Hides the selection's highlight.
    void clearBGs();

    /// Lays the tutorial's blocker and selector over the items, centred on a slot and below the buttons.
    void addBlocker(Node& blocker, Node& selector, int slot = 0);

private:
    InventoryItem* put(const std::string& type, stage::Point from, bool instant);
    void itemLanded(InventoryItem* item);
    void itemTapped(InventoryItem* item);
    void select(InventoryItem& item);
    bool combine(const InventoryItem& selected, const InventoryItem& tapped);

    void flyCoin(stage::Point from);
    void coinLanded();

    void openOptions();
    void openHelp();

    std::map<std::pair<std::string, std::string>, std::vector<std::string>> combinations;

    const std::vector<Clip*> highlights = numbered("bg", SLOTS);
    Clip& coin1 = child("coin1");
    Clip& coin2 = child("coin2");
    stage::TextField& coinCounter = child<stage::TextField>("coinCounter");
    Clip& options = child("options");
    Clip& help = child("help");
};

}  // namespace tessark
