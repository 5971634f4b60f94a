/*
 * Runs as a chain in which each step schedules the next: load, fade in, drop the background.
 * `content` is null until the load, and `bg` is null after the last step.
 */
#include "VelloranPreloader.h"

#include "stage/Stage.h"
#include "tessark/Main.h"

VelloranPreloader::VelloranPreloader() : bg(&add<stage::Clip>("VelloranPreloader")) {
    takeScreen();
    after(0.2, &VelloranPreloader::load);
}

void VelloranPreloader::takeScreen() {
    platform::System& system = stage::Stage::current().host.system;
    platform::ImmersiveMode* immersive = system.immersiveMode();
    if (immersive) {
        // A swipe brings the system bars back; the next press sends them away again.
        onStage(stage::Pointer::down, [immersive] { immersive->enter(false); });
        immersive->showUnderSystemBars();
    }
    // Full screen is the fallback both where there is no immersive mode and where entering it
    // fails.
    if (!immersive || !immersive->enter(false)) system.enterFullScreen();
}

void VelloranPreloader::load() {
    content = &add<tessark::Main>();
    content->setAlpha(0.01);
    content->init();
    after(1, &VelloranPreloader::fadeIn);
}

void VelloranPreloader::fadeIn() {
    content->setAlpha(0);
    content->shown();
    tween(*content, 1).alpha(1).then(&VelloranPreloader::dropBackground);
}

void VelloranPreloader::dropBackground() {
    // Waits for the end of the fade, as the backdrop shows through until the content is opaque.
    bg->destroy();
    bg = nullptr;
}
