#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Pixels.h"
#include "stage/Layout.h"

struct zip;

namespace stage {

class Package;

/// A picture's alpha, kept small for hit tests: the blocks that are wholly clear or wholly opaque take no bytes.
class AlphaMap {
public:
    explicit AlphaMap(const platform::Pixels& pixels);

    /// 0 to 255 for the pixel in that column and row, which must lie in the picture.
    std::uint8_t at(int column, int row) const;

    platform::Size size() const { return size_; }
    std::size_t bytes() const { return blocks_.size() * sizeof(std::uint32_t) + mixed_.size(); }

private:
    static constexpr int SIDE = 16;
    static constexpr std::uint32_t CLEAR = ~0U, OPAQUE = ~1U;

    platform::Size size_;
    int columns_ = 0;
    std::vector<std::uint32_t> blocks_;  ///< CLEAR, OPAQUE, or where the block's bytes start in `mixed_`
    std::vector<std::uint8_t> mixed_;
};

/// The package is missing or damaged. The message names the file and is fit for the player.
struct PackageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A picture file of the package, or pixels from elsewhere. Holding one keeps its texture on the GPU.
class Image {
public:
    Image(const Package& package, const BakedPicture& baked)
        : package_(&package), id_(baked.id), opaque_(baked.opaque), area_(baked.area.area()) {}
    explicit Image(platform::Pixels pixels) : pixels_(std::move(pixels)) {}
    Image(const Image&) = delete;

    bool opaque() const { return opaque_; }

    /// Whether its texture is kept for as long as it is held, drawn or not. A level's pictures are, so that each of
    /// its views shows at once; those of menus and other passing things are let go while they are not drawn.
    bool keptReady() const { return ready_; }
    void keepReady() const { ready_ = true; }

    /// What decoding it takes, in proportion to other pictures: a file's area. Pixels at hand take nothing.
    double cost() const { return area_; }

    /// Safe on any thread. Gives no pixels for a damaged file.
    platform::Pixels decode() const;

    /// The alpha, 0 to 1, at a place given in shares of the width and height. It is kept from the decoding that the
    /// decoder has made or is making; only a picture that is no longer queued there is decoded for it, once.
    double alphaAt(Point share) const;

    /// Keeps the alpha of the decoded picture, if `alphaAt` has been asked for it. Safe on any thread.
    void keepAlpha(const platform::Pixels& decoded) const;

    /// While a decoder has the picture queued, `alphaAt` calls `hurry` and waits for the alpha to be kept; null when
    /// the decoder no longer has it. Safe on any thread.
    void awaitDecoding(std::function<void()> hurry) const;

private:
    const Package* package_ = nullptr;
    std::string id_;
    bool opaque_ = false;
    double area_ = 0;
    platform::Pixels pixels_;
    mutable std::mutex alphaMutex_;
    mutable std::condition_variable alphaKept_;
    mutable std::shared_ptr<const AlphaMap> alpha_;
    mutable bool alphaWanted_ = false;
    mutable std::function<void()> hurry_;
    mutable std::atomic<bool> ready_ = false;
};

/// The game's content: a zip of `layouts/<folder>/<asset>.json`, `pictures/<id>.webp`, `sounds/<name>.ogg` and
/// `fonts/regular.ttf`, `fonts/bold.ttf`.
class Package {
public:
    /// Checks every file against its checksum. Throws PackageError.
    explicit Package(const std::filesystem::path& file);
    ~Package();

    /// Safe on any thread.
    std::optional<std::string> read(const std::string& path) const;
    bool has(const std::string& path) const { return entries_.contains(path); }

    /// Null when there is no such asset. Throws PackageError when its layout is damaged.
    const Layout* layout(std::string_view asset);

    /// The names of the assets that were made from one folder of the content; with no folder, of all.
    std::vector<std::string> assets(std::string_view folder = {}) const;

    std::shared_ptr<const Image> image(const BakedPicture& baked);

    /// The pictures of a folder's assets. They are decoded in the background, and kept as long as they are held,
    /// whether drawn or not.
    [[nodiscard]] std::vector<std::shared_ptr<const Image>> preload(std::string_view folder);

    /// The pictures that have come into use since the last call.
    std::vector<std::shared_ptr<const Image>> takeNewImages();

    PackageError damaged(const std::string& how) const;

private:
    struct Asset {
        std::string path;
        std::string folder;
        std::optional<Layout> layout;
    };
    struct Use {
        std::weak_ptr<const Image> image;
        long since = 0;  ///< the order of coming into use
    };

    std::filesystem::path file_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
    mutable std::mutex zipMutex_;
    std::map<std::string, std::uint64_t> entries_;
    std::map<std::string, Asset, std::less<>> assets_;
    std::map<std::string, Use> images_;
    long uses_ = 0;
    long usesTaken_ = 0;
};

}  // namespace stage
