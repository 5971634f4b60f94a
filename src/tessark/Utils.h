#pragma once

namespace stage {
class Node;
class Picture;
}  // namespace stage

namespace tessark {

/// Operations on pictures and on the display tree that the rooms share.
class Utils {
public:
    /// For whole bounds, a whole number from the one to the other, both included.
    static double randRange(double minNum, double maxNum);

    /// A picture turned about its centre. Width and height change places whatever the angle: it is for quarter turns.
    static stage::Picture rotateBitmapData(const stage::Picture& bmd, int angle);
    static void filterToSepia(stage::Picture& picture);

    static void stopAndHideAllChildren(stage::Node& object);
    static void startAndHShowAllChildren(stage::Node& object);

    /// Empties a container for good, and gives up the pictures of all that it has made.
    static void disposeDisplayObjectContainer(stage::Node& object);
};

}  // namespace tessark
