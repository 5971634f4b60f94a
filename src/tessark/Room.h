#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/RoomEvent.h"

namespace tessark {

/// The scene of a level: opens and closes its closeups, shows the back button, and ends the level with a sepia zoom.
class Room : public View {
public:
    static constexpr Rect AREA{0, 0, 1333, 750};

    /// The room built last; null once that is gone.
    static inline Room* instance = nullptr;

    ~Room() override;

    /// The names that a level's classes are registered under.
    static std::string className(int level);
    static std::string closeupClassName(int level, int number);

    std::vector<Closeup*> closeups;
    int currentCloseup = -1;
    Clip* backBtn = nullptr;
    std::string roomState = "play";
    stage::Signal<const RoomEvent&> events;

    bool over() const { return roomState == "over"; }

    /// Opens a closeup by its index, counted from 0.
    void openCloseup(int closeupId);

    /// Makes the scene button of that number, counted from 1, open nothing any more.
    void disableCloseup(int closeupId);

    /// Returns to the scene.
    virtual void goBack();
    void removeCloseups();

    void addBackButton();
    void removeBackButton();

    /// The level is solved.
    void roomReady(bool leaveCloseup = false);

    /// A menu has come over the game, or the last one has closed.
    void deactivateMe();
    void activateMe();

    /// Ends all that the level runs and gives up its pictures. The first call does it.
    void dispose();

protected:
    /// Builds the scene from the asset `Room<level>`. The first `buttonCount` closeups have a scene button.
    Room(int level, int closeupCount, int buttonCount);

    /// Builds the closeups and arms the scene buttons. A room calls it once its `_instance` is set.
    virtual void init();
    virtual void itemClicked(const stage::PointerEvent& press);

    virtual void showMe() {}
    virtual void stopMainEffects() {}
    virtual void startMainEffects() {}
    virtual void deactivateRoom() {}
    virtual void activateRoom() {}
    virtual void disposeRoom() {}

    const int roomId;
    const int numCloseups;
    const std::vector<Clip*> clickables;

private:
    void showSepiaZoom();
    void applyZoom();

    std::vector<std::shared_ptr<const stage::Image>> pictures_;
    bool disposed_ = false;
    double zoom = 0;
};

}  // namespace tessark
