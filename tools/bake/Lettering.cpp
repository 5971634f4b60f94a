/*
 * Gets lining digits by two routes: a Fontconfig rule for this process, and a rebuilt font. The
 * rebuilt font takes over each table but the character map, which is written anew from the glyphs
 * that shaping gives for the digits with the feature on and the font's nominal glyphs for the
 * other characters.
 */
#include "Lettering.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace bake {
namespace {

using GlyphOfCharacter = std::map<hb_codepoint_t, hb_codepoint_t>;

template <class T>
auto owned(T* object, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

auto blobOf(const std::string& bytes) {
    const auto size = static_cast<unsigned>(bytes.size());
    // Duplicated, because the string may be a temporary that is gone before the blob is, as with
    // characterMap's.
    return owned(hb_blob_create(bytes.data(), size, HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr), hb_blob_destroy);
}

GlyphOfCharacter glyphsOf(hb_face_t* face) {
    const auto font = owned(hb_font_create(face), hb_font_destroy);
    const auto characters = owned(hb_set_create(), hb_set_destroy);
    hb_face_collect_unicodes(face, characters.get());
    GlyphOfCharacter glyphs;
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(characters.get(), &character);) {
        hb_font_get_nominal_glyph(font.get(), character, &glyphs[character]);
    }

    const auto digits = owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(digits.get(), "0123456789", -1, 0, -1);
    hb_buffer_guess_segment_properties(digits.get());
    const hb_feature_t lining{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font.get(), digits.get(), &lining, 1);
    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(digits.get(), &count);
    // A cluster is the byte offset into the digits, so the glyph with cluster 3 belongs to the
    // character 3. This replaces the nominal glyph found above.
    for (unsigned i = 0; i < count; ++i) glyphs['0' + shaped[i].cluster] = shaped[i].codepoint;
    return glyphs;
}

/// A `cmap` table of one subtable, Windows full Unicode in format 12, with a group for each character.
std::string characterMap(const GlyphOfCharacter& glyphs) {
    const auto count = static_cast<std::uint32_t>(glyphs.size());
    // The subtable takes 16 bytes and 12 for each character, so 100 characters make 1216. Groups
    // must rise by character, which the map's order ensures.
    std::vector<std::uint32_t> words{1, 3 << 16 | 10, 12, 12 << 16, 16 + 12 * count, 0, count};
    for (const auto& [character, glyph] : glyphs) words.insert(words.end(), {character, character, glyph});
    std::string table;
    for (const std::uint32_t word : words) {
        // Font files put the high byte first, whatever the machine does.
        for (const int shift : {24, 16, 8, 0}) table += static_cast<char>(word >> shift);
    }
    return table;
}

}  // namespace

void drawLiningDigits() {
    static std::once_flag once;
    // Each further load would append the rule again.
    std::call_once(once, [] {
        const char* rule = R"(<fontconfig><match target="font">
            <edit name="fontfeatures" mode="append"><string>lnum on</string></edit></match></fontconfig>)";
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule), FcTrue);
    });
}

std::string withLiningDigits(const std::string& font) {
    const auto face = owned(hb_face_create(blobOf(font).get(), 0), hb_face_destroy);
    // Asks for the number of tables alone; the next call fills in their tags.
    unsigned count = hb_face_get_table_tags(face.get(), 0, nullptr, nullptr);
    std::vector<hb_tag_t> tags(count);
    hb_face_get_table_tags(face.get(), 0, &count, tags.data());

    const auto builder = owned(hb_face_builder_create(), hb_face_destroy);
    for (const hb_tag_t tag : tags) {
        const auto table = tag == HB_TAG('c', 'm', 'a', 'p')
                               ? blobOf(characterMap(glyphsOf(face.get())))
                               : owned(hb_face_reference_table(face.get(), tag), hb_blob_destroy);
        hb_face_builder_add_table(builder.get(), tag, table.get());
    }
    const auto built = owned(hb_face_reference_blob(builder.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(built.get(), &size);
    // Copies the bytes before the blob is released.
    return {bytes, size};
}

}  // namespace bake
