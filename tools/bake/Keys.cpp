/*
 * Reads key frames into tracks, one for each property that has keys, and works out placements from
 * them. A placement at a frame is the resting one with the tracked numbers replaced, and both the
 * largest scale and the sampled tracks come from that. Seen through an outer transform, tracks
 * keep their keys where a simple scaling allows it and are sampled frame by frame where not.
 */
#include "Keys.h"

#include <map>
#include <stdexcept>

namespace bake {
namespace {

using stage::KeyTrack;
using enum stage::Property;

std::vector<stage::Property> propertiesNamed(std::string_view name) {
    if (name == "x") return {x};
    if (name == "y") return {y};
    if (name == "rotation") return {rotation};
    if (name == "scale") return {scaleX, scaleY};
    if (name == "scaleX") return {scaleX};
    if (name == "scaleY") return {scaleY};
    if (name == "alpha") return {alpha};
    throw std::invalid_argument("no property is called " + std::string(name));
}

stage::Ease easeAmong(const std::vector<std::string_view>& words) {
    stage::Ease ease = stage::Ease::linear;
    for (const std::string_view word : words) {
        // Words with an equals sign are values. Of several easings the last counts, and it holds
        // for all values of the key, wherever it stands among them.
        if (word.find('=') != std::string_view::npos) continue;
        const auto named = stage::easeNamed(word);
        if (!named) throw std::invalid_argument("no easing is called " + std::string(word));
        ease = *named;
    }
    return ease;
}

/// A turn or a mirror mixes the properties, each of which has its own keys and easings. So every frame gets a key.
Tracks sampledThrough(const Matrix& outer, const stage::Pose& pose, const Tracks& tracks) {
    Tracks sampled{{x}, {y}, {rotation}, {scaleX}, {scaleY}};
    for (int frame = 1; frame <= lastKeyFrame(tracks); ++frame) {
        Placement seen{stage::Pose::of(outer * Placement{pose}.at(frame, tracks).pose.matrix())};
        for (KeyTrack& track : sampled) track.keys.push_back({frame, seen[track.property]});
    }
    Placement still{stage::Pose::of(outer * pose.matrix())};
    // A property that never leaves its resting value needs no track. The comparison is exact, so a
    // rounding difference keeps one.
    std::erase_if(sampled, [&](const KeyTrack& track) {
        return std::ranges::all_of(track.keys, [&](const auto& key) { return key.value == still[track.property]; });
    });
    // A transform leaves alpha alone, so its keys and easings pass through unsampled.
    for (const KeyTrack& track : tracks) {
        if (track.property == alpha) sampled.push_back(track);
    }
    return sampled;
}

}  // namespace

Tracks parseKeys(std::string_view text) {
    // For 1:x=0 y=5;10:x=20, x gets keys on frames 1 and 10 and y one on frame 1. The map puts
    // tracks in the order of the properties, not of the text.
    std::map<stage::Property, std::vector<KeyTrack::Key>> keys;
    for (const std::string_view key : split(text, ";")) {
        const size_t colon = key.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("a key starts with its frame and a colon");
        const int frame = parseFrame(key.substr(0, colon));
        const auto words = split(key.substr(colon + 1), " ");
        const stage::Ease ease = easeAmong(words);
        for (const std::string_view word : words) {
            const size_t equals = word.find('=');
            if (equals == std::string_view::npos) continue;
            for (const stage::Property property : propertiesNamed(word.substr(0, equals))) {
                auto& track = keys[property];
                // Counted for each property, so 1:scale=2 scaleX=3 is refused: scaleX already has
                // a key on frame 1. lastKeyFrame relies on this order.
                if (!track.empty() && track.back().frame >= frame) throw std::invalid_argument("the frames must rise");
                track.push_back({frame, parseNumber(word.substr(equals + 1)), ease});
            }
        }
    }
    if (keys.empty()) throw std::invalid_argument("expected keys");
    Tracks tracks;
    for (auto& [property, track] : keys) tracks.push_back({property, std::move(track)});
    return tracks;
}

double& Placement::operator[](stage::Property property) {
    switch (property) {
        case x: return pose.position.x;
        case y: return pose.position.y;
        case rotation: return pose.rotation;
        case scaleX: return pose.scaleX;
        case scaleY: return pose.scaleY;
        default: return alpha;
    }
}

Placement Placement::at(int frame, const Tracks& tracks) const {
    Placement moved = *this;
    for (const KeyTrack& track : tracks) moved[track.property] = track.at(frame);
    return moved;
}

int lastKeyFrame(const Tracks& tracks) {
    int last = 0;
    for (const KeyTrack& track : tracks) last = std::max(last, track.keys.back().frame);
    return last;
}

double largestScale(const stage::Pose& pose, const Tracks& tracks) {
    // All tracks are applied at each frame tried, since the width may have a key where the height
    // has none.
    const auto scaleAt = [&](int frame) { return Placement{pose}.at(frame, tracks).pose.matrix().magnification(); };
    double largest = scaleAt(1);
    for (const KeyTrack& track : tracks) {
        for (const KeyTrack::Key& key : track.keys) largest = std::max(largest, scaleAt(key.frame));
    }
    return largest;
}

Tracks seenThrough(const Matrix& outer, const stage::Pose& pose, Tracks tracks) {
    if (tracks.empty()) return tracks;
    if (!outer.upright() || outer.a != outer.d || outer.a <= 0) return sampledThrough(outer, pose, tracks);
    for (KeyTrack& track : tracks) {
        if (track.property == rotation || track.property == alpha) continue;
        const double offset = track.property == x ? outer.tx : track.property == y ? outer.ty : 0;
        // With an outer scale of 2 and a shift of 10 across, an x of 5 becomes 20, while a scaleX
        // of 1.5 becomes 3 with no shift. Only the values change, so frames and easings stay.
        for (KeyTrack::Key& key : track.keys) key.value = key.value * outer.a + offset;
    }
    return tracks;
}

}  // namespace bake
