#pragma once

#include "tessark/rooms/Level.h"
#include "tessark/rooms/room10/ContainerPicture.h"

namespace tessark {

/// The Saloon. The wall hides the gramophone's handle, and the gramophone a glass ball. With the piano's valve and a
/// spare pipe the pressure container bursts the ball, and the shaft inside it completes the winch of the stage door.
class Room10 : public Level {
public:
    static inline Room10* _instance = nullptr;
    static void registerClasses(stage::Registry& classes);

    Room10();

    void startSideSteam();
    void stopSideSteam();

    // What the closeups change in the scene.
    Clip& wrench = child("wrench");
    Clip& table_cover_on = child("table_cover_on");
    Clip& coin1 = child("coin1");
    Clip& pipe_off = child("pipe_off");
    Clip& wall_puzzle_closed = child("wall_puzzle_closed");
    Clip& curtain1 = child("curtain1");
    Clip& curtain2 = child("curtain2");
    Clip& door_closed = child("door_closed");
    Clip& container_door_open = child("container_door_open");
    Clip& piano_cover_down = child("piano_cover_down");
    Clip& piano_coin = child("piano_coin");
    Clip& piano_door_closed = child("piano_door_closed");
    Clip& piano_door_open = child("piano_door_open");
    Clip& piano_valve = child("piano_valve");
    Clip& record = child("record");
    Clip& pieces_shell = child("pieces_shell");
    Clip& pieces = pieces_shell.child("pieces");
    Clip& drawer_door_closed = child("drawer_door_closed");
    Clip& drawer_coin = child("drawer_coin");
    Clip& gramophone_handle = child("gramophone_handle");
    room10::ContainerPicture container{*this};

private:
    bool closeInnerView() override;
    void disposeRoom() override;
};

}  // namespace tessark
