#pragma once

#include <SDL.h>

#include <memory>

#include "platform/Pixels.h"

namespace platform::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* thing) const { release(thing); }
};

/// Owns something that SDL has made, and frees it with `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Keeps a part of SDL running, if it will start.
class Subsystem {
public:
    explicit Subsystem(Uint32 part) : part_(part), running_(SDL_InitSubSystem(part) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(part_);
    }

    bool running() const { return running_; }

private:
    Uint32 part_;
    bool running_;
};

/// SDL's surfaces have straight alpha. Both give nothing when they fail.
Pixels toPixels(SDL_Surface& surface);
Surface toSurface(const Pixels& pixels);

}  // namespace platform::sdl
