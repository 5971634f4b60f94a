#pragma once

#include "stage/Node.h"

namespace tessark {

/// Specks that stream out from the middle of a box, ever faster, as if one were heading into them. They are shown in
/// a container of the caller's, so the field itself is made with `make` and stays off the display.
class StarField : public stage::Node {
public:
    /// The field of the last `createField`; null once that is gone.
    static inline StarField* _instance = nullptr;

    ~StarField() override;

    /// Adds a star a tick until there are enough, and sets them moving. The box is in the container's coordinates.
    void createField(Node& container, int x, int y, int width, int height, int numberOfStars);

    void enable();

    /// Hides the stars and stops them.
    void disable();

private:
    struct Star {
        Node* picture;
        stage::Point heading;
        double speed = 0;
    };

    void addStars();
    void moveStars();
    void move(Star& star) const;
    void restart(Star& star) const;

    Node* pathToContainer = nullptr;
    stage::Rect box_;
    std::vector<Star> starsArray;
    int starsTotal = 0;
    bool isStarted = false;
};

}  // namespace tessark
