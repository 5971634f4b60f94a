#pragma once

#include "stage/Clip.h"

namespace tessark {

class Room;
struct InventoryEvent;
struct RoomEvent;

/// The layer over the room that leads the player through the first actions of level 1. Each step shows a line of
/// thought, and either waits for a tap or dims all but one spot and waits for what that spot invites. Steps only move
/// forward; after some the layer hides until the player has come far enough for the next.
///
/// In every level it also shows the prompt that offers the walkthrough video.
class Tutorial : public stage::Node {
public:
    enum class Mode { none, tutorial, walkthrough };

    enum Step {
        starting = -1,
        arrival,
        unease,
        lookAtPipe,
        takePipe,
        goBack,
        explore,
        lowerLatch,
        upperLatch,
        leftDoor,
        finishWindow,
        selectKey,
        unlockCage,
        selectPart,
        joinParts,
        farewell,
        givenUp = 20,
    };

    static inline Tutorial* _instance = nullptr;

    explicit Tutorial(Room& level);
    ~Tutorial() override;

    Mode mode = Mode::none;
    Step tutorialState = arrival;

    void startTutorial();

    /// What the closeups of level 1 report. Each counts only in its turn.
    void openCage();
    void sliderComplete();
    void leftDoorOpen();

    /// Shows the prompt, and skips the lesson that it interrupts.
    void showWalkthrough();

private:
    bool at(Step step) const { return mode == Mode::tutorial && tutorialState == step; }

    void roomEvent(const RoomEvent& event);
    void closeupOpened(int closeupId);
    void inventoryEvent(const InventoryEvent& event);
    void itemCollected(const std::string& type);
    void itemSelected(const std::string& type);

    void tutorialAction();
    void showTutorial(Step part, bool instant = false);
    void beginWithItem(Step part, const std::string& type);
    void hideTutorial();
    void interrupt();

    void showInfoBox(const std::string& text, stage::Point place, bool instant);
    void blockAll();
    void blockAllBut(stage::Point spot);
    void pointAtItem(const std::string& type);
    void leaveInventory();
    Node& addPromptButton(std::string_view asset, stage::Point place);
    void showBackButton(bool shown);
    void removeParts();

    Room& room;

    // Each is there only while it is in use.
    stage::Clip* infoBox = nullptr;
    stage::Clip* blocker = nullptr;
    stage::Clip* selector = nullptr;
    std::vector<Node*> promptButtons;
};

}  // namespace tessark
