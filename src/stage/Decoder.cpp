#include "stage/Decoder.h"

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

/// What lies under these parts of a picture cannot show, so it need not be repainted when it changes.
std::vector<Rect> solidParts(const platform::Pixels& pixels) {
    constexpr int side = 32;
    const auto [width, height] = pixels.size;
    const auto opaque = [&](int left, int top) {
        for (int y = top; y < std::min(top + side, height); ++y) {
            const std::uint8_t* alpha = pixels.rgba.data() + (static_cast<std::size_t>(y) * width + left) * 4 + 3;
            for (int x = 0; x < std::min(side, width - left); ++x) {
                if (alpha[x * 4] != 255) return false;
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

}  // namespace

Decoder::Decoder() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1;
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

std::list<Decoder::Job>::iterator Decoder::find(const std::shared_ptr<const Image>& image) {
    return std::ranges::find_if(jobs_, [&](const Job& job) { return job.image.lock() == image; });
}

void Decoder::request(const std::shared_ptr<const Image>& image, bool urgent) {
    const std::scoped_lock lock(mutex_);
    auto job = find(image);
    if (job == jobs_.end()) job = jobs_.insert(jobs_.end(), {image});
    if (urgent) jobs_.splice(jobs_.begin(), jobs_, job);
    changed_.notify_all();
}

Decoder::Decoded Decoder::take(const std::shared_ptr<const Image>& image) {
    request(image, true);
    std::unique_lock lock(mutex_);
    const auto job = find(image);
    changed_.wait(lock, [&] { return job->result.has_value(); });
    Decoded decoded = std::move(*job->result);
    jobs_.erase(job);
    return decoded;
}

void Decoder::sweep() {
    const std::scoped_lock lock(mutex_);
    jobs_.remove_if([](const Job& job) { return job.image.expired(); });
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

void Decoder::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    auto job = jobs_.end();
    const auto findWork = [&] {
        job = std::ranges::find(jobs_, false, &Job::started);
        return job != jobs_.end();
    };
    while (changed_.wait(lock, stop, findWork) && !stop.stop_requested()) {
        job->started = true;
        // Holding the picture keeps its job from being swept while the lock is open.
        const auto image = job->image.lock();
        if (!image) continue;
        lock.unlock();
        Decoded decoded{image->decode()};
        decoded.inked = image->opaque() ? std::vector<Rect>{{0, 0, 1, 1}} : inkedParts(decoded.pixels);
        if (!image->opaque()) decoded.solid = solidParts(decoded.pixels);
        lock.lock();
        job->result = std::move(decoded);
        changed_.notify_all();
    }
}

}  // namespace stage
