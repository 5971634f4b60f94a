/*
 * Fills the registry from which objects are made by class name, as `Game::gotoRoom` does with the
 * name of a room. Classes outside the rooms are added here one by one, and each room then adds its
 * own through a static function. The names are plain strings that the compiler does not compare
 * with the types, so renaming a class here does not rename it for those who ask for it.
 */
#include "tessark/Classes.h"

#include "Decorations.h"
#include "LabelClip.h"
#include "stage/Registry.h"
#include "tessark/GeneralDisabler.h"
#include "tessark/effects/leaves/Leaf.h"
#include "tessark/effects/leaves6/Leaf6.h"
#include "tessark/effects/papers/Paper.h"
#include "tessark/rooms/Room1.h"
#include "tessark/rooms/Room10.h"
#include "tessark/rooms/Room11.h"
#include "tessark/rooms/Room12.h"
#include "tessark/rooms/Room13.h"
#include "tessark/rooms/Room14.h"
#include "tessark/rooms/Room15.h"
#include "tessark/rooms/Room2.h"
#include "tessark/rooms/Room3.h"
#include "tessark/rooms/Room4.h"
#include "tessark/rooms/Room5.h"
#include "tessark/rooms/Room6.h"
#include "tessark/rooms/Room7.h"
#include "tessark/rooms/Room8.h"
#include "tessark/rooms/Room9.h"

namespace tessark {

void registerClasses(stage::Registry& classes) {
    classes.add<LabelClip>("LabelClip");
    classes.add<GeneralDisabler>("GeneralDisabler");
    classes.add<FlyClip>("FlyClip");
    classes.add<SpiderClip>("SpiderClip");
    classes.add<SparkleClip>("SparkleClip");
    classes.add<Leaf>("Leaf");
    classes.add<Leaf6>("Leaf6");
    classes.add<Paper>("Paper");

    // A further room needs its include and a line here, or whatever its function registers stays
    // unknown to the registry.
    Room1::registerClasses(classes);
    Room2::registerClasses(classes);
    Room3::registerClasses(classes);
    Room4::registerClasses(classes);
    Room5::registerClasses(classes);
    Room6::registerClasses(classes);
    Room7::registerClasses(classes);
    Room8::registerClasses(classes);
    Room9::registerClasses(classes);
    Room10::registerClasses(classes);
    Room11::registerClasses(classes);
    Room12::registerClasses(classes);
    Room13::registerClasses(classes);
    Room14::registerClasses(classes);
    Room15::registerClasses(classes);
}

}  // namespace tessark
