/*
 * Names the item after its type and shifts the picture back by its truncated centre, so that slot
 * positions apply to the middle.
 */
#include "tessark/ui/InventoryItem.h"

#include "stage/Picture.h"

namespace tessark {

InventoryItem::InventoryItem(std::string itemType, int slotIndex) : type(std::move(itemType)), slot(slotIndex) {
    setName(type);
    auto& bitmap = add<stage::Bitmap>(stage::Picture(type));
    bitmap.moveTo(bitmap.picture.rect().centre().truncated() * -1);
}

}  // namespace tessark
