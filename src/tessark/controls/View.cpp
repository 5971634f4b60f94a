/*
 * Carries out the verbs of level code through the shared inventory and the sound player. Things to
 * pick up follow one path: placeItem or placeCoin sets the control's press, the press gives the
 * thing, and pickedUp then clears the press and hides the pictures.
 */
#include "tessark/controls/View.h"

#include "tessark/FXSounds.h"
#include "tessark/ui/Inventory.h"

namespace tessark {

void View::sound(const std::string& name, double volume) {
    FXSounds::doPlay(name, 0, 0, volume);
}

bool View::selected(const std::string& type) {
    return Inventory::getSelectedType() == type;
}

bool View::useItem(const std::string& type) {
    if (!selected(type)) return false;
    removeItem(type);
    return true;
}

void View::removeItem(const std::string& type) {
    Inventory::_instance->removeItemOfType(type);
}

bool View::giveItem(const std::string& type, Point from) {
    if (Inventory::addItem(type, static_cast<int>(from.x), static_cast<int>(from.y))) return true;
    sound("Deny");
    return false;
}

void View::giveCoin(Point from) {
    Inventory::collectCoin(static_cast<int>(from.x), static_cast<int>(from.y));
}

void View::placeItem(Node& control, const std::string& type, Point from, const Nodes& pictures) {
    // The type, place and list are copied, since the press comes after this call has returned. The
    // control is held by reference and must still exist then.
    nextPress(control, [=, this, &control] {
        if (giveItem(type, from)) pickedUp(control, pictures);
    });
}

void View::placeCoin(Node& control, Point from, const Nodes& pictures) {
    nextPress(control, [=, this, &control] {
        giveCoin(from);
        pickedUp(control, pictures);
    });
}

void View::pickedUp(Node& control, const Nodes& pictures) {
    offPress(control);
    for (Node* picture : pictures) picture->hide();
}

void View::openInner(Node& inner) {
    sound("Click");
    inner.show();
}

bool View::hideFirstShown(std::initializer_list<Node*> views) {
    // Null is tested before visible() is called. One call hides one view: with two shown, the
    // later in the list waits for the next call.
    const auto* shown = std::ranges::find_if(views, [](const Node* view) { return view && view->visible(); });
    if (shown == views.end()) return false;
    (*shown)->hide();
    return true;
}

}  // namespace tessark
