#pragma once

#include <condition_variable>
#include <list>
#include <thread>

#include "stage/Package.h"

namespace stage {

/// Decodes pictures on worker threads, in the order that they are asked for.
class Decoder {
public:
    struct Decoded {
        platform::Pixels pixels;

        /// Rectangles that hold all that is not transparent, in shares of the width and height.
        std::vector<Rect> inked;

        /// Rectangles in which every pixel is opaque, drawn in by a pixel so that smoothing keeps them so.
        std::vector<Rect> solid;
    };

    Decoder();

    /// Queues a picture. An urgent one goes to the front, also when it is queued already.
    void request(const std::shared_ptr<const Image>& image, bool urgent);

    /// Waits for a picture and hands it over.
    Decoded take(const std::shared_ptr<const Image>& image);

    /// Drops the pictures that nobody holds any more.
    void sweep();

    bool busy() const;
    std::size_t bytes() const;

private:
    struct Job {
        std::weak_ptr<const Image> image;
        bool started = false;
        std::optional<Decoded> result;
    };

    std::list<Job>::iterator find(const std::shared_ptr<const Image>& image);
    void work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::list<Job> jobs_;
    std::vector<std::jthread> workers_;
};

}  // namespace stage
