#include "tessark/Classes.h"

#include "LabelClip.h"
#include "stage/Registry.h"

namespace tessark {

void registerClasses(stage::Registry& classes) {
    classes.add<LabelClip>("LabelClip");
}

}  // namespace tessark
