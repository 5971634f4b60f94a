/*
 * Serves layouts, pictures and raw bytes out of one zip file, and answers how opaque a picture is
 * at a point. The constructor reads every entry once and builds an index that later calls only
 * look up. Pictures are handed out as shared Image objects that come back to the Package for their
 * bytes, so it must outlive them. The zip handle and each picture's alpha have their own mutex;
 * the layout cache and the register of images have none, so calls that use them must not overlap.
 */
#include "stage/Package.h"

#include <zip.h>

#include <algorithm>

namespace stage {
namespace {

constexpr zip_uint64_t LARGEST_FILE = 64 << 20;

void forEachPicture(const Layout& layout, const auto& visit) {
    if (layout.picture) visit(*layout.picture);
    for (const Layout& child : layout.children) forEachPicture(child, visit);
}

}  // namespace

platform::Pixels Image::decode() const {
    if (!package_) return pixels_;
    const auto bytes = package_->read("pictures/" + id_ + ".webp");
    return (bytes ? platform::decodePicture(*bytes) : std::nullopt).value_or(platform::Pixels{});
}

// Cuts the picture into blocks of 16 by 16, rounding up: a width of 100 gives (100 + 15) / 16 = 7
// columns. An empty picture gives no blocks, and `at` must not be called on it.
AlphaMap::AlphaMap(const platform::Pixels& pixels) : size_(pixels.size), columns_((size_.width + SIDE - 1) / SIDE) {
    const auto [width, height] = size_;
    const int rows = (height + SIDE - 1) / SIDE;
    blocks_.reserve(static_cast<std::size_t>(columns_) * rows);
    std::vector<std::uint8_t> block;
    for (int top = 0; top < height; top += SIDE) {
        for (int left = 0; left < width; left += SIDE) {
            // A block at the right or bottom edge is padded with its last pixels.
            block.clear();
            for (int y = top; y < top + SIDE; ++y) {
                const std::uint8_t* row =
                    pixels.rgba.data() + static_cast<std::size_t>(std::min(y, height - 1)) * width * 4 + 3;
                for (int x = left; x < left + SIDE; ++x) block.push_back(row[std::min(x, width - 1) * 4]);
            }
            if (std::ranges::all_of(block, [](std::uint8_t alpha) { return alpha == 0; })) {
                blocks_.push_back(CLEAR);
            } else if (std::ranges::all_of(block, [](std::uint8_t alpha) { return alpha == 255; })) {
                blocks_.push_back(OPAQUE);
            } else {
                // Offsets are multiples of 256, so they can't be mistaken for the two markers,
                // which are the highest values of the type.
                blocks_.push_back(static_cast<std::uint32_t>(mixed_.size()));
                mixed_.insert(mixed_.end(), block.begin(), block.end());
            }
        }
    }
}

std::uint8_t AlphaMap::at(int column, int row) const {
    // Column 20 of row 3 lies in block 1, at byte 3 * 16 + 4 = 52 of it.
    const std::uint32_t block = blocks_[static_cast<std::size_t>(row / SIDE) * columns_ + column / SIDE];
    if (block == CLEAR || block == OPAQUE) return block == CLEAR ? 0 : 255;
    return mixed_[block + static_cast<std::size_t>(row % SIDE) * SIDE + column % SIDE];
}

void Image::keepAlpha(const platform::Pixels& decoded) const {
    {
        // A picture that nobody has asked about leaves here at little cost. The map is built
        // without the lock, so another thread may store one first; that one then stays.
        const std::scoped_lock lock(alphaMutex_);
        if (!alphaWanted_ || alpha_) return;
    }
    auto made = std::make_shared<const AlphaMap>(decoded);
    const std::scoped_lock lock(alphaMutex_);
    if (!alpha_) alpha_ = std::move(made);
    alphaKept_.notify_all();
}

void Image::awaitDecoding(std::function<void()> hurry) const {
    const std::scoped_lock lock(alphaMutex_);
    // A null `hurry` has to wake the waiters too: `alphaAt` then stops waiting and decodes for
    // itself.
    hurry_ = std::move(hurry);
    alphaKept_.notify_all();
}

double Image::alphaAt(Point share) const {
    if (package_ && opaque_) return 1;
    std::shared_ptr<const AlphaMap> alpha;
    if (package_) {
        std::unique_lock lock(alphaMutex_);
        // Must be set before `hurry` is called, as `keepAlpha` ignores pixels while this is false.
        alphaWanted_ = true;
        if (!alpha_ && hurry_) {
            // Copied and called unlocked: `awaitDecoding` may replace `hurry_` meanwhile, and a
            // callback that reached `keepAlpha` on this thread would lock the mutex twice.
            const std::function<void()> hurry = hurry_;
            lock.unlock();
            hurry();
            lock.lock();
            alphaKept_.wait(lock, [&] { return alpha_ || !hurry_; });
        }
        if (!alpha_) {
            // No decoder has it any more: it was made a texture before anybody asked.
            lock.unlock();
            // Even a damaged picture leaves a map, of size 0 by 0, so it isn't decoded again and
            // counts as clear everywhere.
            keepAlpha(decode());
            lock.lock();
        }
        alpha = alpha_;
    }
    const auto [width, height] = alpha ? alpha->size() : pixels_.size;
    if (width == 0 || height == 0) return 0;
    const int column = static_cast<int>(std::clamp(share.x * width, 0.0, width - 1.0));
    const int row = static_cast<int>(std::clamp(share.y * height, 0.0, height - 1.0));
    if (alpha) return alpha->at(column, row) / 255.0;
    return pixels_.rgba[(static_cast<std::size_t>(row) * width + column) * 4 + 3] / 255.0;
}

Package::Package(const std::filesystem::path& file)
    : file_(file), zip_(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        throw PackageError("The game's content is missing: there is no file " + file.string() + ".");
    }
    if (!zip_) throw damaged("it is cut off or no package at all");

    for (zip_uint64_t i = 0, count = static_cast<zip_uint64_t>(zip_get_num_entries(zip_.get(), 0)); i < count; ++i) {
        const char* name = zip_get_name(zip_.get(), i, ZIP_FL_ENC_RAW);
        if (!name) throw damaged("a file in it has no name");
        entries_[name] = i;
        if (!read(name)) throw damaged(std::string(name) + " fails its checksum");

        const std::filesystem::path path = name;
        if (std::string_view(name).starts_with("layouts/")) {
            // `layouts/menus/shop.json` becomes the asset `shop` of folder `menus`. The key leaves
            // out the folder, so of two layouts with the same stem the later entry stays.
            assets_[path.stem().string()] = {.path = name, .folder = path.parent_path().filename().string()};
        }
    }
    if (assets_.empty()) throw damaged("it holds no pictures");
}

Package::~Package() = default;

PackageError Package::damaged(const std::string& how) const {
    return PackageError("The game's content, " + file_.string() + ", is damaged: " + how + ".");
}

std::optional<std::string> Package::read(const std::string& path) const {
    const auto entry = entries_.find(path);
    if (entry == entries_.end()) return std::nullopt;

    // All threads share the one zip handle. `file` is declared after the lock and is therefore
    // closed before the lock is released.
    const std::scoped_lock lock(zipMutex_);
    zip_stat_t facts;
    if (zip_stat_index(zip_.get(), entry->second, 0, &facts) != 0 || facts.size > LARGEST_FILE) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip_.get(), entry->second, 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;

    // The checksum is only tested by a read that meets the end.
    std::string bytes(facts.size, '\0');
    // Asking for one more byte meets the end: 0 means the file was whole, 1 that it is longer than
    // stated, and -1 an error such as a wrong checksum.
    char beyond = 0;
    const bool whole = zip_fread(file.get(), bytes.data(), facts.size) == static_cast<zip_int64_t>(facts.size) &&
                       zip_fread(file.get(), &beyond, 1) == 0;
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

const Layout* Package::layout(std::string_view asset) {
    const auto found = assets_.find(asset);
    if (found == assets_.end()) return nullptr;
    Asset& known = found->second;
    // Parsed on the first request, then kept. The pointer returned stays good as long as the
    // Package, since assets_ neither gains nor loses entries after construction.
    if (!known.layout) known.layout = Layout::fromJson(read(known.path).value_or(""));
    if (!known.layout) throw damaged(known.path + " is no layout");
    return &*known.layout;
}

std::vector<std::string> Package::assets(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : assets_) {
        if (folder.empty() || asset.folder == folder) names.push_back(name);
    }
    return names;
}

std::shared_ptr<const Image> Package::image(const BakedPicture& baked) {
    // Held weakly, so callers share one Image while somebody holds it. After that the next request
    // makes a new one under a new number, and `takeNewImages` reports it again.
    Use& use = images_[baked.id];
    auto image = use.image.lock();
    if (!image) {
        if (!has("pictures/" + baked.id + ".webp")) throw damaged("it lacks the picture " + baked.id);
        image = std::make_shared<const Image>(*this, baked);
        use = {image, ++uses_};
    }
    return image;
}

std::vector<std::shared_ptr<const Image>> Package::preload(std::string_view folder) {
    std::vector<std::shared_ptr<const Image>> held;
    for (const std::string& asset : assets(folder)) {
        // The names come from assets_, so `layout` can't give null here. A picture used twice is
        // held twice, as the same Image.
        forEachPicture(*layout(asset), [&](const BakedPicture& baked) {
            held.push_back(image(baked));
            held.back()->keepReady();
        });
    }
    return held;
}

std::vector<std::shared_ptr<const Image>> Package::takeNewImages() {
    if (usesTaken_ == uses_) return {};
    std::map<long, std::shared_ptr<const Image>> byAge;
    for (const auto& [id, use] : images_) {
        // With usesTaken_ at 4 and uses_ at 7, those numbered 5 to 7 are returned in that order,
        // without any already let go.
        if (use.since > usesTaken_ && !use.image.expired()) byAge[use.since] = use.image.lock();
    }
    usesTaken_ = uses_;
    std::vector<std::shared_ptr<const Image>> fresh;
    fresh.reserve(byAge.size());
    for (auto& [since, image] : byAge) fresh.push_back(std::move(image));
    return fresh;
}

}  // namespace stage
