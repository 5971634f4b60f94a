#pragma once

#include "stage/TextField.h"
#include "tessark/ui/Screen.h"

namespace stage {
class Bitmap;
}

namespace tessark {

/// The road into every level: a map of the estate that scrolls from one to the next, over a console with the
/// current level's picture, name and coins. In walkthrough mode it leads to the levels' videos instead.
class LevelSelect : public Screen {
public:
    static inline LevelSelect* _instance = nullptr;

    LevelSelect();
    ~LevelSelect() override;

    /// Puts the screen on the level after the furthest one completed; with `scrollToNext` it starts one before that,
    /// and scrolls on by itself.
    void reset(bool scrollToNext = false);

    void activate();
    void deactivate() override;
    void onBackBtn() override;

    void setWalkthroughMode();
    void setLevelSelectMode();

    /// A level is open once the one before it has been completed.
    static bool isLevelAvailable(int levelId);

private:
    void nextLevel();
    void previousLevel();
    void step(int by);
    void startLevel();
    void watchVideo();

    void jumpToLevel(int level);
    void scrollToLevel(int level);
    stage::Point mapTarget() const;

    void updatePointer();
    void fadePointerIn();
    void pullPointerBack();
    void shootPointerForward();

    void updateLevelInfo(bool jump);
    void updateButtons();
    void updateCoins();
    void updateLevelThumbnails();

    bool walkthroughMode() const { return watchBtn != nullptr; }

    Clip& background = child("background");
    Clip& levelPointer = background.child("levelPointer");
    Clip& inPointer = levelPointer.child("inPointer");
    stage::TextField& levelNumberTb = inPointer.child<stage::TextField>("tb");
    Clip& levelPics = child("levelPics");
    Clip& pictureTrain = levelPics.child("pictureTrain");
    const std::vector<Clip*> coins = levelPics.numbered("coin", 3);
    stage::TextField& levelNameTb = child<stage::TextField>("levelNameTb");
    Clip& coinCount = child("coinCount");
    stage::TextField& coinCountTb = coinCount.child<stage::TextField>("tb");
    Clip& playBtn = child("playBtn");
    Clip& previousLevelBtn = child("previousLevelBtn");
    Clip& nextLevelBtn = child("nextLevelBtn");
    Clip& closeBtn = child("closeBtn");
    Clip* watchBtn = nullptr;
    std::vector<stage::Bitmap*> levelThumbnails;

    int currentLevel = 1;
    bool scrollToNextLevel = false;
};

}  // namespace tessark
