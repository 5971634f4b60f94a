#pragma once

#include "tessark/controls/Turn.h"
#include "tessark/controls/View.h"
#include "tessark/rooms/room4/Spring.h"

namespace tessark::room4 {

class CloseupRoom4_3;

/// The spring panel. A crank lowers its cover; then four springs are wound in turn, and none may slip until the last
/// has drawn a plate off the opening button.
class TimingPuzzle : public View {
public:
    explicit TimingPuzzle(CloseupRoom4_3& host);

private:
    static constexpr int SPRINGS = std::ssize(Spring::BUILDS);

    void fitTool();
    void lowerCover(double step);
    void testCover();
    void dropCrank();

    void arm(int k);
    void wind(int k);
    void letGo(int k);
    void runSprings();
    void showSpring(int k);
    double plateX() const;

    void stopSprings();
    void resetPuzzle();
    void unlock();

    CloseupRoom4_3& main;
    Clip& tool_btn = child("tool_btn");
    Clip& tool1 = child("tool1");
    Clip& tool2 = child("tool2");
    Clip& cover1 = child("bay.cover1");
    Clip& cover2 = child("cover2");
    Clip& open_btn = child("open_btn");
    const std::vector<Clip*> buttons = numbered("b", SPRINGS);
    const std::vector<Clip*> levers = numbered("l", SPRINGS);
    const std::vector<Clip*> coils = numbered("s", SPRINGS);
    const std::vector<Clip*> bands = numbered("m", SPRINGS);

    Turn crank{*this, tool_btn, tool1, Following{.factor = 0.2}};
    std::array<Spring, SPRINGS> springs{};
};

}  // namespace tessark::room4
