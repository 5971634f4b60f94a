// Plays every level's walkthrough at 1920x1080 and prints what it costs. Each time is shown beside a floor taken in the
// same run, because only the ratios mean the same on another machine.
//
//     bench            all levels, then three passes through the game for memory
//     bench 3 11       only those levels, view by view

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "stage/Renderer.h"
#include "support/Walkthrough.h"
#include "tessark/Model.h"

namespace {

constexpr platform::Size SCREEN{1920, 1080};
constexpr double MEGABYTE = 1e6;

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// With Mesa's software renderer the textures are on the heap too.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

/// The memory that the system gives the process: what is in use, and what the allocator keeps of what was freed.
double residentMegabytes() {
    std::size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

/// Times drawing up to the moment that the GPU has finished it.
class Stopwatch {
public:
    explicit Stopwatch(platform::Video& video)
        : video_(video),
          marker_(video.createTarget({1, 1})),
          quad_(video.createTexture(
              {SCREEN, std::vector<std::uint8_t>(std::size_t{4} * SCREEN.width * SCREEN.height, 128)})) {}

    double time(const auto& drawing) {
        return millisecondsOf([&] {
            drawing();
            const platform::Vertex dot[] = {{0, 0}, {2, 0}, {0, 2}};
            video_.aim(*marker_, {0, 0, 1, 1});
            video_.draw(nullptr, dot, platform::Blend::replace);
            video_.read(*marker_);
        });
    }

    /// One bare full-screen textured quad.
    double floor() {
        return time([&] { video_.present(*quad_); });
    }

private:
    platform::Video& video_;
    std::unique_ptr<platform::Texture> marker_;
    std::unique_ptr<platform::Texture> quad_;
};

struct ViewCost {
    std::vector<double> frames, floors, screens;
    int stillTicks = 0;
    double wholeScreens = 0;  ///< pixels drawn when nothing of the last frame can be kept

    double ratio() const { return frames.empty() ? 0 : median(frames) / median(floors); }
};

/// Draws short runs of consecutive ticks while a level is played, and books each frame to the view that shows.
class Sampler : public stage::Owner {
public:
    explicit Sampler(test::Player& play) : play_(play), watch_(play.video()) { onTick(&Sampler::tick); }

    std::map<std::string, ViewCost> views;
    double heap = 0;

    /// Times a floor for each frame that has none yet. That is done once a run of frames is over: a quad shown between
    /// them would leave the window holding something else, and each frame would be copied there whole.
    void takeFloors() {
        for (auto& [name, view] : views) {
            while (view.floors.size() < view.frames.size()) view.floors.push_back(watch_.floor());
        }
    }

private:
    void tick() {
        constexpr int period = 24, warmUp = 2, run = 4;
        const int phase = ticks_++ % period;
        if (phase > warmUp + run || play_.status().roomState != "play") return;
        stage::Renderer& renderer = play_.renderer();
        ViewCost& view = views[play_.view()];
        if (phase == 0 || play_.view() != lastView_) {
            // These do not count: the first catches up and makes the textures, the second measures a whole repaint.
            takeFloors();
            lastView_ = play_.view();
            const auto whole = [&] {
                renderer.invalidate();
                renderer.render();
                renderer.present();
            };
            watch_.time(whole);
            watch_.time(whole);
            view.wholeScreens = std::max(view.wholeScreens, renderer.cost().screens);
            heap = std::max(heap, heapMegabytes());
            return;
        }
        if (phase <= warmUp) {
            // Nor do these: in play the frames before were drawn too, and what the renderer keeps from them is ready.
            if (renderer.render()) renderer.present();
            return;
        }
        bool drawn = false;
        const double frame = watch_.time([&] {
            drawn = renderer.render();
            if (drawn) renderer.present();
        });
        view.stillTicks += !drawn;
        if (drawn) {
            view.frames.push_back(frame);
            // Showing the frame copies what the window lacks of it there, unless it was drawn there straight.
            view.screens.push_back(renderer.cost().screens + renderer.cost().shown);
        }
        if (phase == warmUp + run) takeFloors();
    }

    test::Player& play_;
    Stopwatch watch_;
    std::string lastView_;
    int ticks_ = 0;
};

/// The floor of a level's start: decoding one full view. That is the slowest of the scene's pictures with the most
/// pixels: the first picture in it may be a small one, and its only opaque one a patch of wall seen through a door.
double decodingOfScene(stage::Package& package, int level) {
    std::vector<std::pair<std::size_t, double>> costs;  // pixels, and the fastest of three decodings
    const auto time = [&](const auto& self, const stage::Layout& part) -> void {
        if (part.picture) {
            const auto image = package.image(*part.picture);
            double fastest = 1e9;
            std::size_t pixels = 0;
            for (int round = 0; round < 3; ++round) {
                fastest = std::min(fastest, millisecondsOf([&] { pixels = image->decode().rgba.size() / 4; }));
            }
            costs.emplace_back(pixels, fastest);
        }
        for (const stage::Layout& child : part.children) self(self, child);
    };
    time(time, *package.layout("Room" + std::to_string(level)));

    const std::size_t most = std::ranges::max(costs).first;
    double slowest = 0;
    for (const auto& [pixels, milliseconds] : costs) {
        if (pixels >= most * 99 / 100) slowest = std::max(slowest, milliseconds);
    }
    return slowest;
}

double timesRealTime(int level) {
    test::Player play(level, {.screen = SCREEN});
    const double taken = millisecondsOf([&] { test::Walkthrough::of(level)(play); });
    return stage::milliseconds() / taken;
}

void printView(const std::string& name, const ViewCost& view) {
    std::printf("%-24s %6.1f %6.1f %6.2f %8.2f %6.2f %5d%%", name.c_str(), median(view.frames), median(view.floors),
                view.ratio(), median(view.screens), view.wholeScreens,
                100 * view.stillTicks / std::max(1, view.stillTicks + static_cast<int>(view.frames.size())));
}

void measureLevel(int level, bool viewByView) {
    const double logic = timesRealTime(level);

    test::Player play({.screen = SCREEN});
    play.renderer().render();
    const double decoding = decodingOfScene(play.stage().package, level);
    const double start = Stopwatch(play.video()).time([&] {
        play.level(level);
        play.renderer().render();
    });

    Sampler sampler(play);
    test::Walkthrough::of(level)(play);
    sampler.takeFloors();

    // A view that is passed through shows only what is flying over it.
    const auto worst = std::ranges::max_element(
        sampler.views, {}, [](const auto& view) { return view.second.frames.size() < 8 ? 0 : view.second.ratio(); });
    std::printf("%5d  ", level);
    printView(worst->first, worst->second);
    std::printf(" %6.0f %6.0f %6.2f %7.0f %7.0f\n", start, decoding, start / decoding, logic, sampler.heap);
    for (const auto& [name, view] : viewByView ? sampler.views : std::map<std::string, ViewCost>{}) {
        std::printf("       ");
        printView(name, view);
        std::printf("\n");
    }
    std::fflush(stdout);
}

void measureStillScreen() {
    test::Player play({.screen = SCREEN});
    play.level(1);
    play.key();
    play.wait(2);
    play.renderer().render();
    int frames = 0;
    for (int tick = 0; tick < 600; ++tick) {
        play.ticks(1);
        frames += play.renderer().render();
    }
    std::printf("\nFrames drawn in 600 ticks of a still screen (the options): %d\n", frames);
}

void measureGrowth(const std::vector<int>& levels) {
    test::Player play({.screen = SCREEN});
    std::string view;
    play.interlude = [&] {
        if (std::exchange(view, play.view()) != play.view()) play.renderer().render();
    };
    std::printf("Heap after each of three passes through the game, in MB:");
    std::string resident;
    for (int pass = 0; pass < 3; ++pass) {
        for (const int level : levels) {
            play.level(level);
            test::Walkthrough::of(level)(play);
            play.wait(5);
        }
        play.key();
        play.audio.playbacks = {};
        // As the game does, each frame that is drawn is shown.
        do {
            if (play.renderer().render()) play.renderer().present();
        } while (play.renderer().decoding());
        if (play.renderer().render()) play.renderer().present();
        std::printf(" %.1f", heapMegabytes());
        resident += " " + std::to_string(std::lround(residentMegabytes()));
    }
    std::printf("\nResident, with what the allocator keeps of what was freed, in MB:%s", resident.c_str());
    std::printf("\nPackage: %.1f MB\n", static_cast<double>(file_size(playtest::packageFile())) / MEGABYTE);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    std::vector<int> levels;
    for (int level = 1; level <= tessark::Model::NUMBER_OF_LEVELS; ++level) {
        const bool wanted = chosen.empty() || std::ranges::count(chosen, std::to_string(level)) > 0;
        if (wanted && test::Walkthrough::of(level)) levels.push_back(level);
    }

    std::printf(
        "                                 median frame, ms      screens drawn   still   first frame, ms     logic,    "
        "heap\n");
    std::printf(
        "level  worst view                frame  floor  ratio   median  whole  ticks  level decode  ratio  x real      "
        "MB\n");
    for (const int level : levels) measureLevel(level, !chosen.empty());
    if (!chosen.empty()) return 0;
    measureStillScreen();
    measureGrowth(levels);
}
