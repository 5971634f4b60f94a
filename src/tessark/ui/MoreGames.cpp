/*
 * Makes the featured game's picture and the download button open the same address, and passes a
 * wish to rate on to Main.
 */
#include "tessark/ui/MoreGames.h"

#include "stage/Picture.h"
#include "stage/Stage.h"
#include "tessark/Config.h"
#include "tessark/FXSounds.h"
#include "tessark/Main.h"

namespace tessark {

MoreGames::MoreGames() : Screen("MoreGames") {
    onClick(child("backBtn"), &MoreGames::onBackBtn);
    onClick(child("downloadBtn"), &MoreGames::download);
    onClick(child("rateBtn"), [] { Main::_instance->openRateGame(); });
    showFeaturedPicture();
}

void MoreGames::showFeaturedPicture() {
    auto pixels = stage::Stage::current().host.system.loadPicture(Config::data.featuredGameImage);
    // Without a picture the thumb takes no presses, but the download button still works.
    if (!pixels) return;

    auto& picture = thumb.make<stage::Bitmap>(stage::Picture(std::move(*pixels)));
    picture.moveTo({11, 84});
    // Index 1 is just above the lowest child, so art higher up still covers the picture.
    thumb.addChildAt(picture, 1);
    onPress(thumb, &MoreGames::download);
}

void MoreGames::download() {
    stage::Stage::current().host.system.openAddress(Config::data.featuredGameUrl);
    FXSounds::doPlay("Click");
}

}  // namespace tessark
