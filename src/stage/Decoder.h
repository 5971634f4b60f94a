#pragma once

#include <condition_variable>
#include <list>
#include <span>
#include <thread>

#include "stage/Package.h"

namespace stage {

/// Decodes pictures on worker threads: those that a frame is waiting for first, largest first, and then the others in
/// the order that they were asked for.
class Decoder {
public:
    struct Decoded {
        platform::Pixels pixels;

        /// Rectangles that hold all that is not transparent, in shares of the width and height.
        std::vector<Rect> inked;

        /// Rectangles in which every pixel is opaque, drawn in by a pixel so that smoothing keeps them so.
        std::vector<Rect> solid;

        /// The colour, as 0xRRGGBB, of an opaque picture that is that colour all over.
        std::optional<std::uint32_t> flat;

        /// Rectangles of a transparent picture in which every pixel is opaque black, drawn in as the solid ones are.
        std::vector<Rect> dark;
    };

    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;

    /// Queues a picture. An urgent one goes to the front, also when it is queued already.
    void request(const std::shared_ptr<const Image>& image, bool urgent);

    /// Waits for a picture and hands it over.
    Decoded take(const std::shared_ptr<const Image>& image);

    /// Waits for whichever of the pictures is decoded first, and hands it over with its place among them. They are
    /// queued first, and none may be taken already.
    std::pair<std::size_t, Decoded> takeFirst(std::span<const std::shared_ptr<const Image>> images);

    /// Drops the pictures that nobody holds any more.
    void sweep();

    /// Has a worker hand back to the system the memory that freed pictures leave behind.
    void returnFreedMemory();

    bool busy() const;
    std::size_t bytes() const;

private:
    struct Job {
        std::weak_ptr<const Image> image;
        double cost = 0;
        bool urgent = false;
        bool started = false;
        std::optional<Decoded> result;
    };

    std::list<Job>::iterator find(const std::shared_ptr<const Image>& image);
    void queue(const std::shared_ptr<const Image>& image, bool urgent);
    std::list<Job>::iterator next();
    void work(const std::stop_token& stop);

    static constexpr int BACKGROUND_WORKERS = 2;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Job> jobs_;
    int backgroundWork_ = 0;  ///< pictures being decoded that no frame waits for
    bool returnDue_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace stage
