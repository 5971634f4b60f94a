#include "stage/Decoder.h"

#include <utility>

#include "stage/TileGrid.h"

namespace stage {
namespace {

/// Vignettes, frames and scattered things are mostly empty, and what is empty need not be drawn.
std::vector<Rect> inkedParts(const platform::Pixels& pixels) {
    const auto [width, height] = pixels.size;
    TileGrid grid(pixels.size, 96);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* alpha = pixels.rgba.data() + static_cast<std::size_t>(y) * width * 4 + 3;
        for (int x = 0; x < width; ++x) {
            // Smoothing spreads a pixel over its neighbours.
            if (alpha[x * 4] == 0) continue;
            const int start = x;
            while (x < width && alpha[x * 4] != 0) ++x;
            grid.mark({start - 1, y - 1, x - start + 2, 3});
        }
    }
    std::vector<Rect> shares;
    for (const platform::PixelRect& patch : grid.patches()) {
        shares.push_back(Matrix::scaling(1.0 / width, 1.0 / height) * toRect(patch));
    }
    return shares;
}

/// The parts of a picture in which every pixel is opaque, or opaque black, drawn in by a pixel so that smoothing keeps
/// them so. What lies under them cannot show, so it need not be repainted when it changes; and under black it is
/// only darkened.
std::vector<Rect> solidParts(const platform::Pixels& pixels, bool black) {
    constexpr int side = 32;
    const auto [width, height] = pixels.size;
    const auto opaque = [&](int left, int top) {
        for (int y = top; y < std::min(top + side, height); ++y) {
            const std::uint8_t* pixel = pixels.rgba.data() + (static_cast<std::size_t>(y) * width + left) * 4;
            for (int x = 0; x < std::min(side, width - left); ++x) {
                const std::uint8_t* at = pixel + x * 4;
                if (at[3] != 255 || (black && (at[0] | at[1] | at[2]) != 0)) return false;
            }
        }
        return true;
    };
    TileGrid grid(pixels.size, side);
    for (int top = 0; top < height; top += side) {
        for (int left = 0; left < width; left += side) {
            if (opaque(left, top)) grid.mark({left, top, side, side});
        }
    }
    std::vector<Rect> shares;
    for (const platform::PixelRect& patch : grid.patches()) {
        shares.push_back(Matrix::scaling(1.0 / width, 1.0 / height) * toRect(patch).grown(-1));
    }
    return shares;
}

/// The colour of a picture whose pixels are all alike.
std::optional<std::uint32_t> flatColour(const platform::Pixels& pixels) {
    const std::span<const std::uint8_t> rgba = pixels.rgba;
    if (rgba.size() < 4) return {};
    for (std::size_t i = 4; i < rgba.size(); ++i) {
        if (rgba[i] != rgba[i % 4]) return {};
    }
    return std::uint32_t{rgba[0]} << 16 | std::uint32_t{rgba[1]} << 8 | rgba[2];
}

}  // namespace

Decoder::Decoder() {
    // While a level starts, the main thread waits for its pictures, so every core but one is worth a worker.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 9U) - 1;
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

Decoder::~Decoder() {
    workers_.clear();
    // Hit tests that wait for a picture of this decoder's would wait for ever.
    for (const Job& job : jobs_) {
        if (const auto image = job.image.lock()) image->awaitDecoding(nullptr);
    }
}

std::list<Decoder::Job>::iterator Decoder::find(const std::shared_ptr<const Image>& image) {
    return std::ranges::find_if(jobs_, [&](const Job& job) { return job.image.lock() == image; });
}

void Decoder::queue(const std::shared_ptr<const Image>& image, bool urgent) {
    auto job = find(image);
    if (job == jobs_.end()) {
        job = jobs_.insert(jobs_.end(), {.image = image, .cost = image->cost()});
        const std::weak_ptr<const Image> weak = image;
        image->awaitDecoding([this, weak] {
            if (const auto held = weak.lock()) request(held, true);
        });
    }
    job->urgent |= urgent;
    // Hit tests read a picture's alpha from its decoding, and so never decode on the main thread.
    if (job->result) image->keepAlpha(job->result->pixels);
}

void Decoder::request(const std::shared_ptr<const Image>& image, bool urgent) {
    const std::scoped_lock lock(mutex_);
    queue(image, urgent);
    changed_.notify_all();
}

Decoder::Decoded Decoder::take(const std::shared_ptr<const Image>& image) {
    return takeFirst({&image, 1}).second;
}

std::pair<std::size_t, Decoder::Decoded> Decoder::takeFirst(std::span<const std::shared_ptr<const Image>> images) {
    std::unique_lock lock(mutex_);
    for (const auto& image : images) queue(image, true);
    changed_.notify_all();

    std::vector<std::list<Job>::iterator> waited;
    for (const auto& image : images) waited.push_back(find(image));
    const auto done = [&](std::list<Job>::iterator job) { return job->result.has_value(); };
    changed_.wait(lock, [&] { return std::ranges::any_of(waited, done); });

    const auto first = std::ranges::find_if(waited, done);
    Decoded decoded = std::move(*(*first)->result);
    jobs_.erase(*first);
    images[first - waited.begin()]->awaitDecoding(nullptr);
    return {static_cast<std::size_t>(first - waited.begin()), std::move(decoded)};
}

void Decoder::sweep() {
    const std::scoped_lock lock(mutex_);
    jobs_.remove_if([](const Job& job) { return job.image.expired(); });
}

void Decoder::returnFreedMemory() {
    const std::scoped_lock lock(mutex_);
    returnDue_ = true;
    changed_.notify_all();
}

bool Decoder::busy() const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(jobs_, [](const Job& job) { return !job.result && !job.image.expired(); });
}

std::size_t Decoder::bytes() const {
    const std::scoped_lock lock(mutex_);
    std::size_t sum = 0;
    for (const Job& job : jobs_) sum += job.result ? job.result->pixels.rgba.size() : 0;
    return sum;
}

// What a frame waits for comes first, and the largest of that first: the frame is ready when the last of its
// pictures is, and a large one left to the end would keep it waiting alone. What can wait takes only a few workers,
// since each holds a picture's pixels while it works, and the frames being drawn meanwhile need the cores.
std::list<Decoder::Job>::iterator Decoder::next() {
    auto chosen = jobs_.end();
    for (auto job = jobs_.begin(); job != jobs_.end(); ++job) {
        if (job->started) continue;
        if (chosen == jobs_.end() || (job->urgent && !chosen->urgent) || (job->urgent && job->cost > chosen->cost)) {
            chosen = job;
        }
    }
    if (chosen != jobs_.end() && !chosen->urgent && backgroundWork_ >= BACKGROUND_WORKERS) return jobs_.end();
    return chosen;
}

void Decoder::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    auto job = jobs_.end();
    const auto findWork = [&] {
        job = next();
        return job != jobs_.end() || returnDue_;
    };
    while (changed_.wait(lock, stop, findWork) && !stop.stop_requested()) {
        if (std::exchange(returnDue_, false)) {
            lock.unlock();
            platform::returnFreedMemory();
            lock.lock();
            continue;
        }
        job->started = true;
        // Holding the picture keeps its job from being swept while the lock is open.
        const auto image = job->image.lock();
        if (!image) continue;
        const int background = job->urgent ? 0 : 1;
        backgroundWork_ += background;
        lock.unlock();
        Decoded decoded{image->decode()};
        decoded.inked = image->opaque() ? std::vector<Rect>{{0, 0, 1, 1}} : inkedParts(decoded.pixels);
        if (image->opaque()) decoded.flat = flatColour(decoded.pixels);
        if (!image->opaque()) {
            decoded.solid = solidParts(decoded.pixels, false);
            if (!decoded.solid.empty()) decoded.dark = solidParts(decoded.pixels, true);
        }
        lock.lock();
        backgroundWork_ -= background;
        // A hit test that asked for the picture's alpha meanwhile is waiting for it.
        image->keepAlpha(decoded.pixels);
        job->result = std::move(decoded);
        changed_.notify_all();
    }
}

}  // namespace stage
