/*
 * Shows a page in the system's web view for as long as the node lives. The view is not part of the
 * node, so close has to empty and hide it before the node goes.
 */
#include "tessark/ui/WalkthroughVideo.h"

#include "stage/Stage.h"
#include "tessark/ScaleManager.h"

namespace tessark {
namespace {

constexpr double STRIP_WIDTH = 120;

void turnToLandscape(platform::DeviceOrientation& orientation) {
    using Side = platform::DeviceOrientation::Side;
    // Either landscape side will do, so a device already rotated left is not turned over.
    if (orientation.get() != Side::rotatedLeft) orientation.set(Side::rotatedRight);
}

}  // namespace

WalkthroughVideo::WalkthroughVideo(const std::string& address) : closeBtn(add<stage::Clip>("CloseVideoButton")) {
    setName("WalkthroughVideo");
    const double left = -ScaleManager::xAdjust / 2;
    const double width = ScaleManager::baseWidth + ScaleManager::xAdjust - STRIP_WIDTH;
    closeBtn.moveTo({left + width, 0});

    platform::System& system = stage::Stage::current().host.system;
    // Orientation and web view may each be null; the node and its close button are made
    // regardless.
    if (auto* orientation = system.orientation()) turnToLandscape(*orientation);
    if (auto* view = system.webView()) {
        view->load(address);
        view->show(left, 0, width, ScaleManager::baseHeight);
    }
}

void WalkthroughVideo::close() {
    if (auto* view = stage::Stage::current().host.system.webView()) {
        view->load("about:blank");  // a hidden page would play on
        view->hide();
    }
    destroy();
}

}  // namespace tessark
