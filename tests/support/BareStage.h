#pragma once

#include <optional>

#include "platform/Desktop.h"
#include "playtest/Fakes.h"
#include "stage/Stage.h"

/// A stage with the real package and nothing on it, for testing the game's services by themselves.
struct BareStage {
    BareStage() { restart(); }

    /// Closes the stage and opens another on the same machine.
    void restart() { restartWith(audio); }
    void restartWith(platform::Audio& speakers) {
        stage.emplace(package, stage::Host{system, speakers, *typesetter}, 1);
    }

    playtest::FakeSystem system;
    playtest::FakeAudio audio;
    std::unique_ptr<platform::Typesetter> typesetter = platform::makeTypesetter();
    stage::Package package{playtest::packageFile()};
    std::optional<stage::Stage> stage;
};
