/*
 * Turns a tile by a quarter at each press and checks the whole picture when the turn ends. The
 * armed flag lets one tile turn at a time; it returns after an unsolved turn and stays down after
 * the solving one, so the picture can't be spoilt before the host opens the door.
 */
#include "tessark/rooms/room11/UnlockPuzzle.h"

#include <array>
#include "tessark/rooms/room11/CloseupRoom11_2.h"

namespace tessark::room11 {
namespace {

/// A tile is right at this angle, and again after each period: the serpent's straight stretches have no up or down.
struct Upright {
    int angle;
    int period = 360;
};

// The entries match the tiles in order. An entry of -90 also accepts 270, a full turn on, while
// {90, 180} accepts 90 and 270 but not 0 or 180.
constexpr std::array<Upright, 16> UPRIGHT{{{-90},
                                           {-90},
                                           {90, 180},
                                           {-90},
                                           {180},
                                           {0},
                                           {180},
                                           {0},
                                           {90},
                                           {90},
                                           {0, 180},
                                           {180},
                                           {-90},
                                           {90, 180},
                                           {90},
                                           {90}}};

}  // namespace

UnlockPuzzle::UnlockPuzzle(CloseupRoom11_2& host) : View("Room11UnlockPuzzle"), main(host) {
    for (Clip* tile : tiles) onPress(*tile, &UnlockPuzzle::turnTile, tile);
}

void UnlockPuzzle::turnTile(Clip* tile) {
    if (!armed) return;
    armed = false;
    sound("flashlight");
    // Rounding the starting angle keeps small errors from adding up over many turns.
    tween(*tile, 0.2).rotation(std::round(tile->rotation()) + 90).then(&UnlockPuzzle::tileTurned);
}

void UnlockPuzzle::tileTurned() {
    // The host gets the tiles after every turn, before the test, so it is up to date for the
    // solving turn as well.
    main.showTiles(tiles);
    armed = !solved();
    if (armed) return;
    sound("UnscrewBolt");
    after(0.5, [this] { main.doorUnlockComplete(); });
}

bool UnlockPuzzle::solved() const {
    return std::ranges::equal(tiles, UPRIGHT, [](const Clip* tile, Upright upright) {
        // The remainder may be negative, but it is 0 for any whole number of periods either way:
        // -90 against 270 gives -360 % 360 == 0.
        return (std::lround(tile->rotation()) - upright.angle) % upright.period == 0;
    });
}

}  // namespace tessark::room11
