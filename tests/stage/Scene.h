#pragma once

#include "stage/Stage.h"
#include "support/Player.h"

namespace test {

inline std::filesystem::path fixturePackage() {
    return playtest::packageFile().parent_path() / "fixture.pak";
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
