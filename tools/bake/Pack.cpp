/*
 * Builds the package from a content folder, unless a stamp beside it shows that nothing has
 * changed. Layouts, pictures, sounds and fonts are first gathered in memory as Entries, and only
 * when all of them have succeeded does writeZip put them into the archive. The map keeps them
 * sorted by path, which together with a fixed time keeps the archive independent of the order in
 * which things were baked.
 */
#include "Pack.h"

#include <zip.h>

#include "Assets.h"
#include "Checker.h"
#include "Lettering.h"
#include "Sound.h"

namespace bake {
namespace {

/// The files of the package, by their path in it.
using Entries = std::map<std::string, std::string>;

const std::map<std::string, fs::path> FONT_FILES{{"fonts/regular.ttf", VELLORAN_FONT_REGULAR},
                                                 {"fonts/bold.ttf", VELLORAN_FONT_BOLD},
                                                 {"fonts/LICENCE.txt", VELLORAN_FONT_LICENCE}};

std::vector<fs::path> withExtension(std::vector<fs::path> files, std::string_view extension) {
    std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
    return files;
}

void addAssets(Entries& entries, const fs::path& content, const std::vector<fs::path>& files,
               const Workshop& workshop) {
    BakedAssets baked = bakeAssets(files, workshop);
    for (const auto& [file, layout] : baked.layouts) {
        // The folders below `content` are kept: rooms/hall.svg becomes layouts/rooms/hall.json.
        entries["layouts/" + file.lexically_relative(content).replace_extension("json").string()] = layout.toJson();
    }
    for (auto& [id, webp] : baked.pictures) entries["pictures/" + id + ".webp"] = std::move(webp);
}

void addSounds(Entries& entries, const std::vector<fs::path>& scores, const Workshop& workshop) {
    std::vector<Job> jobs;
    for (const fs::path& score : scores) {
        // The key covers the edition and the content of every input, so a change to any of them
        // leads to a new bake.
        std::string recipe = VELLORAN_SOUND_EDITION;
        for (const fs::path& input : soundInputs(score)) recipe += hashOf(read(input));
        const std::string key = hashOf(recipe);
        // The entry is made here, before the jobs run, so they only fill strings and never alter
        // the map. Pointers to the values of a std::map survive later insertions.
        std::string* ogg = &entries["sounds/" + score.stem().string() + ".ogg"];
        jobs.push_back({score.string(), workshop.cache.has(key),
                        [&, key, ogg] { *ogg = workshop.cache.get(key, [&] { return bakeSound(score); }); }});
    }
    workshop.run(jobs);
}

/// libzip writes to a temporary file and renames it.
void writeZip(const fs::path& file, const Entries& entries) {
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};  // Local time, as a zip keeps it.
    const std::time_t fixedTime = std::mktime(&noon);

    // If anything below throws, zip_discard drops the pending changes and the old file stays.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    const auto require = [&](bool success) {
        if (success) return;
        throw std::runtime_error(file.string() + ": cannot be written" +
                                 (zip ? std::string(": ") + zip_strerror(zip.get()) : ""));
    };
    require(zip != nullptr);
    for (const auto& [path, bytes] : entries) {
        // libzip neither copies nor frees this buffer and reads it only in zip_close, so `entries`
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // The archive owns the source only once the file has been added.
        if (index < 0) zip_source_free(source);
        require(index >= 0);
        // WebP and Ogg are compressed already, so deflating them would cost time for next to
        // nothing.
        const bool isDense = path.starts_with("pictures/") || path.starts_with("sounds/");
        require(zip_set_file_compression(zip.get(), index, isDense ? ZIP_CM_STORE : ZIP_CM_DEFLATE, isDense ? 0 : 2) ==
                0);
        require(zip_file_set_mtime(zip.get(), index, fixedTime, 0) == 0);
    }
    require(zip_close(zip.get()) == 0);
    // A successful zip_close has freed the archive, so the pointer must not discard it again.
    // After a failed one it still has to.
    std::ignore = zip.release();
}

std::string sizeAndTimeOf(const fs::path& file) {
    // With an error code a missing file yields fixed values instead of an exception, so a deleted
    // package simply fails to match its stamp.
    std::error_code missing;
    return std::to_string(fs::file_size(file, missing)) + ' ' +
           std::to_string(fs::last_write_time(file, missing).time_since_epoch().count()) + '\n';
}

/// Stands for all that a package is made from, this program included.
std::string fingerprintOf(const std::vector<fs::path>& files) {
    // On Linux this link leads to the running program, so a rebuilt program makes a new package.
    std::string all = sizeAndTimeOf("/proc/self/exe");
    for (const auto& [path, font] : FONT_FILES) all += sizeAndTimeOf(font);
    for (const fs::path& file : files) all += file.string() + hashOf(read(file));
    return hashOf(all) + '\n';
}

}  // namespace

bool pack(const fs::path& content, const fs::path& package, const Workshop& workshop) {
    const std::vector<fs::path> files = filesBelow(content);
    const std::string fingerprint = fingerprintOf(files);
    const fs::path stamp = package.string() + ".stamp";
    if (tryRead(stamp) == fingerprint + sizeAndTimeOf(package)) return false;

    Entries entries;
    Faults faults;
    faults.attempt([&] { addAssets(entries, content, withExtension(files, ".svg"), workshop); });
    faults.attempt([&] { addSounds(entries, withExtension(files, ".sco"), workshop); });
    faults.throwIfAny();
    for (const auto& [path, file] : FONT_FILES) {
        entries[path] = path.ends_with(".ttf") ? withLiningDigits(read(file)) : read(file);
    }

    // A bare file name has no parent path, but its absolute form has the current folder.
    fs::create_directories(fs::absolute(package).parent_path());
    writeZip(package, entries);
    // Written last: if the run stops earlier, the old stamp no longer fits and the next run bakes
    // again.
    replaceFile(stamp, fingerprint + sizeAndTimeOf(package));
    return true;
}

}  // namespace bake
