/*
 * Builds the platform objects, hands them to a stage, puts the preloader on it and runs the main
 * loop until that returns. Package and display errors travel up to main, which prints them to the
 * error stream and reports failure.
 */
#include <cstdlib>
#include <iostream>

#include "VelloranPreloader.h"
#include "platform/Desktop.h"
#include "stage/MainLoop.h"
#include "tessark/Classes.h"

namespace {

constexpr const char* TITLE = "Velloran Escape";
constexpr const char* PROGRAM = "velloran-escape";
constexpr const char* PACKAGE = "Velloran Escape.pak";
constexpr const char* ICON = "velloran-escape.png";

void complain(const std::string& line) {
    std::cerr << PROGRAM << ": " << line << '\n';
}

void play() {
    stage::Package package(platform::programFolder() / PACKAGE);

    const auto window = platform::openWindow(TITLE);
    const auto system = platform::makeSystem(*window, PROGRAM);
    const auto audio = platform::makeAudio();
    const auto typesetter = platform::makeTypesetter();
    if (const auto icon = system->loadPicture(ICON)) window->setIcon(*icon);

    // Declared after the package, window, system, audio and typesetter, so it is destroyed before
    // them.
    stage::Stage stage(package, {*system, *audio, *typesetter}, std::random_device{}());
    stage.onTrace = complain;
    // The preloader's constructor already adds a clip by name, so the classes are registered
    // first.
    tessark::registerClasses(stage.classes);
    stage.root().add<VelloranPreloader>();
    stage::MainLoop(stage, *window).run();
}

}  // namespace

int main() {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const stage::PackageError& error) {
        complain(error.what());
    } catch (const platform::DisplayError& error) {
        complain(error.what());
    }
    return EXIT_FAILURE;
}
