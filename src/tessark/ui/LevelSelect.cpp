/*
 * Shows one current level in three places: the map, the pointer on it and the console. jumpToLevel
 * sets them all at once, while scrollToLevel lets map and picture strip glide and moves the
 * pointer when the map has arrived. Locked levels can be looked at too; only starting one or
 * watching its video is refused. Levels count from 1 but the arrays from 0, hence the `level - 1`
 * in the lookups. A reset stops the pointer's swing, which activate has to start again.
 */
#include "tessark/ui/LevelSelect.h"

#include <utility>

#include "LabelClip.h"
#include "stage/Picture.h"
#include "stage/Stage.h"
#include "tessark/Language.h"
#include "tessark/Main.h"
#include "tessark/Model.h"
#include "tessark/ScaleManager.h"

namespace tessark {
namespace {

using stage::Ease;
using stage::Picture;
using stage::Point;

/// Where the levels lie; times `scaleFactor`, in the map's own coordinates.
constexpr std::array<Point, Model::NUMBER_OF_LEVELS> levelPositions{{
    {-220, 840},
    {210, 840},
    {190, 750},
    {215, 580},
    {325, 370},
    {180, -60},
    {210, -450},
    {210, -920},
    {-280, 1080},
    {-380, 800},
    {700, 670},
    {-800, -90},
    {-780, -510},
    {-780, -800},
    {-780, -1210},
}};
constexpr double scaleFactor = 0.625;
// The point of the screen under which the map brings the current level.
constexpr Point screenCenter{500, 205};
constexpr Point pointerOffset{-60, 0};
constexpr double scrollSpeed = 1.6;
constexpr double picScrollSpeed = 0.8;
constexpr double THUMBNAIL_PITCH = 355;

/// The frame of a button that can be used, or of one that cannot.
int buttonFrame(bool usable) {
    return usable ? 1 : 2;
}

void stampVideoArrow(Picture& thumbnail) {
    const Picture arrow("VideoArrow");
    const Point corner{(thumbnail.width() - arrow.width()) / 2, (thumbnail.height() - arrow.height()) / 2 - 6};
    thumbnail.copyPixels(arrow, {0, 0, arrow.width() - 1, arrow.height() - 1}, corner);
}

}  // namespace

LevelSelect::LevelSelect() : Screen("LevelSelect") {
    _instance = this;
    // Half of a screen's extra width lies on either side, so the close button moves right and the
    // coin count left by xAdjust / 2.
    closeBtn.setX(ScaleManager::baseWidth - 125 + ScaleManager::xAdjust / 2);
    coinCount.setX(16 - ScaleManager::xAdjust / 2);
    child("zoomBtn").hide();
    for (int i = 0; i < Model::NUMBER_OF_LEVELS; ++i) {
        levelThumbnails.push_back(&pictureTrain.add<stage::Bitmap>());
        levelThumbnails.back()->setX(THUMBNAIL_PITCH * i);
    }

    onClick(previousLevelBtn, &LevelSelect::previousLevel);
    onClick(nextLevelBtn, &LevelSelect::nextLevel);
    onClick(closeBtn, &LevelSelect::onBackBtn);
    onClick(playBtn, &LevelSelect::startLevel);
    reset();
}

LevelSelect::~LevelSelect() {
    if (_instance == this) _instance = nullptr;
}

bool LevelSelect::isLevelAvailable(int levelId) {
    // The state of level n is at index n - 1, so that of the level before it is at n - 2: level 3
    // looks at levelState[1]. Any state above -1 opens the next level, even 0, which shows no
    // coins. Level 1 has no predecessor and is tested first, which keeps the index from going
    // negative.
    return levelId == 1 || Model::levelState[levelId - 2] > -1;
}

// Opening and closing

void LevelSelect::reset(bool scrollToNext) {
    // Stops a pending step and a running scroll first, or they would carry the map away from the
    // level that is set below.
    deactivate();
    scrollToNextLevel = scrollToNext;
    // With level 4 as the last one completed, next is 5. A plain reset shows 5 at once; with
    // scrollToNext the screen starts on 4 and steps to 5 after 0.8 seconds. Once the last level is
    // completed, next stays on it.
    const int next = std::min(Model::getLastCompleteLevel() + 1, Model::NUMBER_OF_LEVELS);
    jumpToLevel(scrollToNext ? std::max(next - 1, 1) : next);
    updateLevelThumbnails();
    if (scrollToNext) after(0.8, &LevelSelect::nextLevel);
}

void LevelSelect::activate() {
    pullPointerBack();
    fadePointerIn();
}

void LevelSelect::deactivate() {
    // Without this the delayed step could still scroll the screen after it has been taken away.
    cancel(&LevelSelect::nextLevel);
    for (const Clip* moving : {&inPointer, &background, &pictureTrain}) killTweensOf(*moving);
}

void LevelSelect::onBackBtn() {
    // A screen opened with scrollToNext goes back to the main menu; otherwise it just closes.
    if (scrollToNextLevel) {
        Main::_instance->gotoMainMenu();
    } else {
        Screen::onBackBtn();
    }
}

void LevelSelect::setWalkthroughMode() {
    if (walkthroughMode()) return;
    watchBtn = &add<LabelClip>(stage::Stage::current().layout("WalkthroughWatchButton"));
    watchBtn->moveTo(playBtn.position());
    onClick(*watchBtn, &LevelSelect::watchVideo);
    playBtn.hide();
    // The new button still needs the frame that tells whether the current level is open.
    updateButtons();
    updateLevelThumbnails();
}

void LevelSelect::setLevelSelectMode() {
    if (!walkthroughMode()) return;
    // watchBtn is also the mode's flag, so it has to be null before the thumbnails are rebuilt, or
    // they would get their arrows again.
    std::exchange(watchBtn, nullptr)->destroy();
    // It needs no new frame, as updateButtons kept it up to date while it was hidden.
    playBtn.show();
    updateLevelThumbnails();
}

// The controls

void LevelSelect::nextLevel() {
    step(+1);
}

void LevelSelect::previousLevel() {
    step(-1);
}

void LevelSelect::step(int by) {
    // At either end the clamp gives back the current level, and the press has no effect.
    const int level = std::clamp(currentLevel + by, 1, Model::NUMBER_OF_LEVELS);
    if (level == currentLevel) return;
    cancel(&LevelSelect::nextLevel);  // a player who is quicker than the screen's own step has taken over
    scrollToLevel(level);
}

void LevelSelect::startLevel() {
    if (isLevelAvailable(currentLevel)) Main::_instance->gotoGame(currentLevel);
}

void LevelSelect::watchVideo() {
    if (isLevelAvailable(currentLevel)) Main::_instance->showWalkthroughVideo(currentLevel);
}

// The map

void LevelSelect::jumpToLevel(int level) {
    currentLevel = level;
    background.moveTo(mapTarget());
    updatePointer();
    updateLevelInfo(true);
}

void LevelSelect::scrollToLevel(int level) {
    currentLevel = level;
    // An unfinished scroll would go on pulling the map towards its old target.
    killTweensOf(background);
    tween(background, scrollSpeed).position(mapTarget()).ease(Ease::strongOut).then(&LevelSelect::updatePointer);
    // The pointer is gone after 0.4 seconds and the map arrives after 1.6, so updatePointer moves
    // it while it cannot be seen.
    tween(levelPointer, 0.4).alpha(0).ease(Ease::strongIn);
    updateLevelInfo(false);
}

Point LevelSelect::mapTarget() const {
    // Level 1 lies at (-220, 840) * 0.625 = (-137.5, 525) on the map. With an unscaled background
    // the map then goes to (637.5, -320), which puts that spot on screenCenter.
    const Point spot = levelPositions[currentLevel - 1] * scaleFactor;
    return screenCenter - Point{spot.x * background.scaleX(), spot.y * background.scaleY()};
}

void LevelSelect::updatePointer() {
    // The offset is scaled as well: the pointer stands 60 * 0.625 = 37.5 map units to the left of
    // the level.
    levelPointer.moveTo((levelPositions[currentLevel - 1] + pointerOffset) * scaleFactor);
    levelNumberTb.setText((currentLevel < 10 ? "0" : "") + std::to_string(currentLevel));
    fadePointerIn();
}

void LevelSelect::fadePointerIn() {
    tween(levelPointer, 0.6).alpha(1).ease(Ease::strongOut);
}

// This and shootPointerForward start each other in turn, so the swing runs until deactivate kills
// the tween.
void LevelSelect::pullPointerBack() {
    tween(inPointer, 0.6).x(-50).then(&LevelSelect::shootPointerForward);
}

void LevelSelect::shootPointerForward() {
    tween(inPointer, 0.6).x(0).ease(Ease::quadIn).then(&LevelSelect::pullPointerBack);
}

// The console

void LevelSelect::updateLevelInfo(bool jump) {
    const bool open = isLevelAvailable(currentLevel);
    levelNameTb.setText(Language::getText(open ? "Level" + std::to_string(currentLevel) : "Locked"));

    // Each level moves the strip one pitch further left: level 3 puts it at -176 - 355 * 2 = -886.
    const double stripX = -176 - THUMBNAIL_PITCH * (currentLevel - 1);
    if (jump) {
        pictureTrain.setX(stripX);
    } else {
        tween(pictureTrain, picScrollSpeed).x(stripX).ease(Ease::strongOut);
    }
    updateButtons();
    updateCoins();
}

void LevelSelect::updateButtons() {
    const int playFrame = buttonFrame(isLevelAvailable(currentLevel));
    playBtn.gotoAndStop(playFrame);
    if (watchBtn) watchBtn->gotoAndStop(playFrame);
    previousLevelBtn.gotoAndStop(buttonFrame(currentLevel > 1));
    nextLevelBtn.gotoAndStop(buttonFrame(currentLevel < Model::NUMBER_OF_LEVELS));
}

void LevelSelect::updateCoins() {
    const int won = Model::levelState[currentLevel - 1];
    // A state of 2 shows the first two coins; 0 and -1 show none.
    for (int i = 0; i < std::ssize(coins); ++i) coins[i]->setVisible(i < won);
    coinCountTb.setText(std::to_string(Model::totalCoins) + "/" + std::to_string(Model::NEEDED_COINS));
}

void LevelSelect::updateLevelThumbnails() {
    for (int level = 1; level <= Model::NUMBER_OF_LEVELS; ++level) {
        const bool open = isLevelAvailable(level);
        Picture picture(open ? "LevelThumbnail" + std::to_string(level) : "LevelThumbnailLocked");
        // The arrow is drawn into a newly made picture, so rebuilding the thumbnails is enough to
        // get rid of it.
        if (open && walkthroughMode()) stampVideoArrow(picture);
        levelThumbnails[level - 1]->picture = std::move(picture);
    }
}

}  // namespace tessark
