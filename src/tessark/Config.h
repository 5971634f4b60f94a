#pragma once

namespace tessark {

/// The addresses that lead out of the game. A publisher puts its own in Config.cpp.
struct Config {
    struct Data {
        const char* featuredGameUrl;
        const char* featuredGameImage;  ///< a local address: a relative one starts in the game's own folder
    };

    static const char* const RATE_ME_URL;

    /// Followed by a level's video identifier, the address of its walkthrough.
    static const char* const VIDEO_EMBED_URL;

    static const Data data;
};

}  // namespace tessark
