#pragma once

#include "tessark/ui/Screen.h"

namespace tessark {

/// Thanks the player after the last level, and leads back to the main menu.
class EndScreen : public Screen {
public:
    static inline EndScreen* _instance = nullptr;

    EndScreen();
    ~EndScreen() override;

    void onBackBtn() override;
};

}  // namespace tessark
