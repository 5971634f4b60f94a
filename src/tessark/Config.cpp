/*
 * Defines the constants that the header declares; they point to string literals, which last for
 * the whole run.
 */
#include "tessark/Config.h"

namespace tessark {

const char* const Config::RATE_ME_URL = "https://store.example.com/velloran-escape/rate";
const char* const Config::VIDEO_EMBED_URL = "https://video.example.com/embed/";

const Config::Data Config::data{
    .featuredGameUrl = "https://store.example.com/featured",
    .featuredGameImage = "velloran-escape.png",
};

}  // namespace tessark
