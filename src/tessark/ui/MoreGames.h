#pragma once

#include "tessark/ui/Screen.h"

namespace tessark {

/// Shows the featured game that Config names, and asks for a rating. No control of the game leads here so far.
class MoreGames : public Screen {
public:
    MoreGames();

private:
    void showFeaturedPicture();
    void download();

    Clip& thumb = child("thumb");
};

}  // namespace tessark
