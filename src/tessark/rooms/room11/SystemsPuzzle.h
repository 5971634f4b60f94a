#pragma once

#include "tessark/controls/View.h"

namespace tessark::room11 {

class CloseupRoom11_4;

/// A memory game: twelve covers hide six pairs of cards, and each pair that is found brings up one system.
class SystemsPuzzle : public View {
public:
    explicit SystemsPuzzle(CloseupRoom11_4& cockpit);

    Clip& bg3 = child("bg3");

private:
    void openCover(int index);
    void judgePair();
    void keepPair();
    void closePair();
    void clearPair();

    /// Slides a cover or card of that place towards the middle of the panel.
    stage::Tween& slideIn(Clip& part, int index, double way);

    CloseupRoom11_4& main;
    const std::vector<Clip*> covers = numbered("c", 12);
    const std::vector<Clip*> cards = numbered("b", 12);
    const std::vector<Clip*> needles = numbered("a", 6);
    const std::vector<Clip*> lights = numbered("g", 6);
    const std::vector<Clip*> links = numbered("k", 6);  ///< the wire across the housing that joins a found pair
    std::vector<int> opened;
    int counter = 0;  ///< of the pairs found
};

}  // namespace tessark::room11
