/*
 * Registers the marker component with no fields, as it has none.
 */
#include "game/aircraft/flight/mirror_wing.h"

#include "platform/core/type_registry.h"

using game::MirrorWing;
REGISTER_COMPONENT(MirrorWing, platform::Component) {}
