/*
 * Stateless helpers for random numbers, for pictures and for the children of a display node.
 */
#include "tessark/Utils.h"

#include "stage/Picture.h"
#include "stage/Stage.h"

namespace tessark {

using stage::Clip;
using stage::Matrix;
using stage::Node;
using stage::Picture;

double Utils::randRange(double minNum, double maxNum) {
    // The added 1 puts the upper bound within reach: from 2 to 4, a random 0.9 gives floor(2.7) +
    // 2, which is 4.
    return std::floor(stage::random() * (maxNum - minNum + 1)) + minNum;
}

Picture Utils::rotateBitmapData(const Picture& bmd, int angle) {
    Picture turned(bmd.height(), bmd.width());
    // Read from the right: the old centre goes to the origin, the turn is made there, and the
    // result moves to the new centre. For a picture of 40 by 20, (20, 10) ends at (10, 20).
    turned.draw(bmd, Matrix::translation(turned.rect().centre()) * Matrix::rotation(angle) *
                         Matrix::translation(bmd.rect().centre() * -1));
    return turned;
}

void Utils::filterToSepia(Picture& picture) {
    picture.applyColourMatrix({{
        {0.5, 0.59, 0.11, 0, 0},
        {0.4, 0.59, 0.11, 0, 0},
        {0.16, 0.59, 0.11, 0, 0},
        {0, 0, 0, 1, 0},
    }});
}

void Utils::stopAndHideAllChildren(Node& object) {
    for (Node* child : object.children()) {
        child->hide();
        if (auto* clip = dynamic_cast<Clip*>(child)) clip->stop();
    }
}

void Utils::startAndHShowAllChildren(Node& object) {
    for (Node* child : object.children()) {
        child->show();
        if (auto* clip = dynamic_cast<Clip*>(child)) clip->play();
    }
}

void Utils::disposeDisplayObjectContainer(Node& object) {
    object.retireParts();
    object.removeChildren();
}

}  // namespace tessark
