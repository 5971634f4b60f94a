#pragma once

#include "tessark/Closeup.h"

namespace tessark::room6 {

/// All that tells one box from another.
struct BoxPlan {
    const char* asset;
    const char* item;
    const char* bracketPart;
    const char* bracketItem;
    std::uint16_t pattern;  ///< a row to each group of bits, the first light highest
};

inline constexpr BoxPlan BOX_PLANS[] = {
    {"CloseupRoom6_7", "Room6Box1", "bracket1", "Room6Bracket1", 0b1001'0110'0110'1001},
    {"CloseupRoom6_8", "Room6Box2", "bracket2", "Room6Bracket2", 0b0110'1001'1001'0110},
    {"CloseupRoom6_9", "Room6Box3", "bracket3", "Room6Bracket3", 0b0110'1001'1111'0000},
};

/// A box in the player's hands. Under its lid, sixteen lights lock a crystal pane over a bracket.
class BoxCloseup : public Closeup {
protected:
    explicit BoxCloseup(const BoxPlan& boxPlan);

private:
    static constexpr int LIGHTS = 16;

    void openLid();
    void switchLight(Clip* light);
    std::uint16_t pattern() const;
    void unlock();
    void takeBracket();

    const BoxPlan& plan;
    Clip& cover = child("cover");
    Clip& bg = child("bg");
    Clip& crystal_cover = child("crystal_cover");
    Clip& bracket = child(plan.bracketPart);
    const std::vector<Clip*> buttons = numbered("b", LIGHTS);
    const std::vector<Clip*> lights = numbered("l", LIGHTS);
};

template <int index>
struct Box : BoxCloseup {
    Box() : BoxCloseup(BOX_PLANS[index]) {}
};

using CloseupRoom6_7 = Box<0>;
using CloseupRoom6_8 = Box<1>;
using CloseupRoom6_9 = Box<2>;

}  // namespace tessark::room6
