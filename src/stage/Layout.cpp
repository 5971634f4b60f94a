/*
 * Reads and writes layout trees as JSON and computes what their parts mean: poses as matrices and
 * back, hits in a cell grid, values between key frames. The macros tie each member to a key of the
 * same name. Text being read is checked for bounds while it is parsed, then converted, then passed
 * to makesSense, which secures the non-empty, sorted keys that KeyTrack::at relies on.
 */
#include "stage/Layout.h"

#include <nlohmann/json.hpp>

namespace nlohmann {

// Null leaves the target as it was; the key itself must still be present.
template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& out, const std::optional<T>& value) { out = value ? json(*value) : json(); }
    static void from_json(const json& in, std::optional<T>& value) {
        if (!in.is_null()) value = in.get<T>();
    }
};

}  // namespace nlohmann

namespace stage {

// Reading throws when a key is missing. Blend and Property are stored as their numbers, so
// reordering those enums changes what saved layouts mean.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Point, x, y)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pose, position, rotation, scaleX, scaleY, skew)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HitShape, area, columns, rows, flips)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BakedPicture, id, area, opaque)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TextStyle, width, height, size, bold, colour, shadow, alignX, alignY, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KeyTrack::Key, frame, value, ease)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(KeyTrack, property, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Layout, name, className, label, box, pose, alpha, visible, mouseEnabled, blend, mask,
                                   crop, frames, firstFrame, lastFrame, tracks, picture, hit, text, children)

Pose Pose::of(const Matrix& m) {
    // Puzzles compare angles and places exactly, so what was written as 18 must not come back as 17.999999.
    const auto tidy = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
    // A mirrored matrix gets its minus sign on scaleX, so scaleY is never negative: a = 1, d = -1
    // becomes scaleX -1 and scaleY 1 with a half turn.
    const double mirror = m.determinant() < 0 ? -1 : 1;
    const double turnOfX = Point{m.a * mirror, m.b * mirror}.angle();
    const double turnOfY = Point{m.d, -m.c}.angle();
    // The 0.0 added in tidy turns a negative zero into plain zero.
    return {.position = {tidy(m.tx), tidy(m.ty)},
            .rotation = tidy(turnOfX),
            .scaleX = tidy(std::hypot(m.a, m.b) * mirror),
            .scaleY = tidy(std::hypot(m.c, m.d)),
            .skew = tidy(wrapDegrees(turnOfY - turnOfX))};
}

Matrix Pose::matrix() const {
    if (rotation == 0 && skew == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double turnOfX = toRadians(rotation), turnOfY = toRadians(rotation + skew);
    return {scaleX * std::cos(turnOfX),
            scaleX * std::sin(turnOfX),
            -scaleY * std::sin(turnOfY),
            scaleY * std::cos(turnOfY),
            position.x,
            position.y};
}

// An odd number of flips up to and including the point's cell means inside. With 4 columns and
// flips 5 and 7, row 1, column 1 is cell 5: one flip, inside. Cell 7 has two, outside. The search
// needs ascending flips.
bool HitShape::contains(Point point) const {
    if (!area.contains(point)) return false;
    const double column = std::floor((point.x - area.x) / area.width * columns);
    const double row = std::floor((point.y - area.y) / area.height * rows);
    return (std::ranges::upper_bound(flips, row * columns + column) - flips.begin()) % 2 == 1;
}

double KeyTrack::at(int frame) const {
    // Of two keys on one frame the later counts, and the span divided by below is never zero.
    // Linear keys of 0 at frame 1 and 100 at frame 11 give 50 at frame 6.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return keys.front().value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    const double share = (static_cast<double>(frame) - last.frame) / (static_cast<double>(next->frame) - last.frame);
    return std::lerp(last.value, next->value, eased(next->ease, share));
}

namespace {

bool makesSense(const Layout& layout) {
    const auto inOrder = [](const KeyTrack& track) {
        return !track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &KeyTrack::Key::frame);
    };
    return layout.frames >= 1 && std::ranges::all_of(layout.tracks, inOrder) &&
           (!layout.text || (layout.text->size >= 1 && layout.text->size <= 1000)) &&
           std::ranges::all_of(layout.children, makesSense);
}

}  // namespace

std::string Layout::toJson() const {
    return nlohmann::json(*this).dump();
}

std::optional<Layout> Layout::fromJson(std::string_view json) {
    // Trees are walked by recursion and sizes become pixel counts, so neither may be without bound.
    bool withinBounds = true;
    const auto watch = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json& value) {
        // Each nested layout takes two JSON levels, its object and the children array around it,
        // so fewer than 32 can nest.
        withinBounds &= depth < 64 && (!value.is_number() || std::abs(value.get<double>()) < 1e8);
        return withinBounds;
    };
    try {
        const auto parsed = nlohmann::json::parse(json, watch);
        // A false from the callback only drops that value while parsing goes on, so the flag must
        // be asked here.
        if (!withinBounds) return std::nullopt;
        auto layout = parsed.get<Layout>();
        return makesSense(layout) ? std::optional(std::move(layout)) : std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace stage
