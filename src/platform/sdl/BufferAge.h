#pragma once

#include "platform/sdl/Sdl.h"

namespace platform::sdl {

/// What the window's back buffer holds once it has been swapped, as far as the driver will say. Asks the OpenGL
/// context that is current, through EGL or GLX, whichever drives it.
class BufferAge {
public:
    /// Looks at the context that is current: make it after the renderer.
    BufferAge();

    /// 0 where what the back buffer holds is not known; N where it holds the frame that was shown N swaps ago.
    int age() const;

private:
    using QueryEgl = unsigned (*)(void* display, void* surface, int attribute, int* value);
    using QueryGlx = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

    bool findEgl();
    bool findGlx();

    QueryEgl queryEgl_ = nullptr;
    QueryGlx queryGlx_ = nullptr;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    unsigned long drawable_ = 0;
    bool preserved_ = false;  ///< a surface with one buffer, or one whose contents a swap keeps
};

}  // namespace platform::sdl
