/*
 * Ties the gramophone's clips to its two inner views, and turns the pieces on each tick between
 * startPiecesRotation and stopPiecesRotation.
 */
#pragma once

#include "tessark/Closeup.h"
#include "tessark/rooms/room10/GramophonePuzzle.h"
#include "tessark/rooms/room10/HandlePopup.h"

namespace tessark::room10 {

/// The gramophone, with a coin in its drawer.
class CloseupRoom10_4 : public Closeup {
public:
    CloseupRoom10_4();

    void startPiecesRotation() { onTick(&CloseupRoom10_4::turnPieces); }
    void stopPiecesRotation() { offTick(&CloseupRoom10_4::turnPieces); }
    void showHandlePopup();

    int rotAmount = 3;  ///< degrees a tick

    Clip& handle = child("handle");
    Clip& record = child("record");
    Clip& pieces_shell = child("pieces_shell");
    Clip& glassBall = child("glassBall");
    // Members are initialised in declaration order: while these views are built from *this, the
    // clips above are bound, but pieces and those after it are not.
    GramophonePuzzle& gramophonePzl = addInner<GramophonePuzzle>(*this);
    HandlePopup& handlePopup = addInner<HandlePopup>(*this);

private:
    void openDrawer();
    void turnPieces();

    Clip& pieces = pieces_shell.child("pieces");
    Clip& coin_btn = child("coin_btn");
    Clip& coin2 = child("coin2");
};

}  // namespace tessark::room10
