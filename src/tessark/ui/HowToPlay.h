#pragma once

#include "tessark/ui/Screen.h"

namespace tessark {

/// A page over the options that says what the game is about.
class HowToPlay : public Screen {
public:
    static inline HowToPlay* _instance = nullptr;

    HowToPlay();
    ~HowToPlay() override;
};

}  // namespace tessark
