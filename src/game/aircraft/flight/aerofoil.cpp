/*
 * Registers the three coefficient curves as named fields of the component.
 */
#include "game/aircraft/flight/aerofoil.h"

#include "platform/core/type_registry.h"

using game::Aerofoil;
REGISTER_COMPONENT(Aerofoil, platform::Component) {
  t.field("CL", &Aerofoil::CL).field("CD", &Aerofoil::CD).field("CM", &Aerofoil::CM);
}
