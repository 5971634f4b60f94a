#pragma once

#include "stage/Stage.h"
#include "support/Player.h"

namespace test {

inline std::filesystem::path fixturePackage() {
    return playtest::packageFile().parent_path() / "fixture.pak";
}

/// How far apart two pictures are in red, green or blue at the pixel where they are farthest apart: a window may keep
/// no alpha.
inline int farthestApart(const platform::Pixels& one, const platform::Pixels& other) {
    if (one.rgba.size() != other.rgba.size()) return 255;
    int farthest = 0;
    for (std::size_t i = 0; i < one.rgba.size(); ++i) {
        if (i % 4 != 3) farthest = std::max(farthest, std::abs(one.rgba[i] - other.rgba[i]));
    }
    return farthest;
}

/// The test scene, alone on a stage whose units are the screen's pixels.
class Scene : public testing::Test {
protected:
    Player play{{.screen = {1000, 750}, .start = Options::Start::nothing, .package = fixturePackage()}};
    stage::Node& root = play.stage().root();
    stage::Clip& scene = root.add<stage::Clip>("TestScene");
    stage::Clip& hand = scene.child("arm.hand");
    stage::Clip& knob = scene.child("knob");
    stage::Clip& lamp = scene.child("lamp");
};

}  // namespace test
