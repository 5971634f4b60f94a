/*
 * Shows the pressure container and hands its steam back and forth with the panel. openPanel
 * silences the jets here before the panel appears, and closePanel restarts those that the panel's
 * flags still call active. The wrench frees the spare pipe separately.
 */
#include "tessark/rooms/room10/CloseupRoom10_1.h"

#include "tessark/rooms/Room10.h"
#include "tessark/rooms/room10/PressurePuzzle.h"

namespace tessark::room10 {

CloseupRoom10_1::CloseupRoom10_1() : Closeup("CloseupRoom10_1") {
    stopAllSteam();
    onPress(pipe_btn, &CloseupRoom10_1::takePipe);
    onPress(child("pressure_pzl_btn"), &CloseupRoom10_1::openPanel);
}

void CloseupRoom10_1::takePipe() {
    if (!useItem("Room10Wrench")) return;
    giveItem("Room10Pipe", {803, 337});
    hide(pipe_start_state, Room10::_instance->child("pipe_on"));
    show(child("pipe_off"), Room10::_instance->pipe_off);
    offPress(pipe_btn);
}

void CloseupRoom10_1::openPanel() {
    // The panel is built once and kept, so its state outlasts closing it.
    if (!pressurePzl) pressurePzl = &addInner<PressurePuzzle>(*this);
    // The closer view shows the riser too: its brass segment is there until the wrench takes it.
    pressurePzl->child("pipe_start_state").setVisible(pipe_start_state.visible());
    stopAllSteam();
    openInner(*pressurePzl);
}

bool CloseupRoom10_1::closePanel() {
    if (!hideFirstShown({pressurePzl})) return false;
    startSideSteam();
    startCenterSteam();
    return true;
}

void CloseupRoom10_1::startSideSteam() {
    // The pointer is null until openPanel has run. This and startCenterSteam may read it because
    // closePanel calls them only after hiding a shown panel.
    if (!pressurePzl->sideSteamActive) return;
    for (Clip* steam : container.sideSteam) startSteam(*steam, 0.5);
}

void CloseupRoom10_1::startCenterSteam() {
    if (pressurePzl->centerSteamActive) startSteam(steam_center1, 0.32);
}

void CloseupRoom10_1::stopSideSteam() {
    for (Clip* steam : container.sideSteam) stopSteam(*steam);
}

void CloseupRoom10_1::stopAllSteam() {
    stopSideSteam();
    stopSteam(steam_center1);
}

}  // namespace tessark::room10
