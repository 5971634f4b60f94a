#pragma once

#include "tessark/Closeup.h"
#include "tessark/controls/Miniature.h"

namespace tessark::room11 {

class CoordinatesCloseup;
class RadarPuzzle;
class SubmarineGame;
class SystemsPuzzle;
class TurboCloseup;

/// The submarine's cockpit. Its four panels must all be seen to before the key starts the engine.
class CloseupRoom11_4 : public Closeup {
public:
    CloseupRoom11_4();

    void open() override { waves.play(); }
    void close() override { waves.stop(); }

    /// Closes the wheel view or the panel that shows, and says whether there was one.
    bool closePanel();
    void openHatch();

    void systemsPuzzleComplete();
    void coordinatesPuzzleDone();
    void radarPuzzleDone() { radarPuzzleComplete = true; }
    bool readyToDive() const {
        return systemsPzlComplete && radarPuzzleComplete && coordinatesPuzzleComplete && turboComplete;
    }

    bool systemsPzlComplete = false;
    bool radarPuzzleComplete = false;
    bool coordinatesPuzzleComplete = false;
    bool turboComplete = false;

    Clip& smallWheel = child("smallWheel");
    Clip& navigation = child("navigation");
    Clip& water = child("pane.water");
    Clip& submarineExit = child("submarineExit");

private:
    void showWheel();
    void hideWheel();
    void showPanel(View* panel);
    void systemsPuzzleUpdate();
    void radarPuzzleUpdate();
    void leave();

    Clip& waves = child("pane.water.deep.waves");
    Clip& exitBtn = child("submarineExit.exitBtn");
    SubmarineGame& bigWheel;
    SystemsPuzzle& systemsPzl;
    RadarPuzzle& radarPzl;
    CoordinatesCloseup& coordinatesCloseup;
    TurboCloseup& turboCloseup;
    Miniature& systemBitmap;
    Miniature& radarBitmap;
};

}  // namespace tessark::room11
