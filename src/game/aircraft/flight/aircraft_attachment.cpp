/*
 * Registers the control flag shared by the component types derived from this one.
 */
#include "game/aircraft/flight/aircraft_attachment.h"

#include "platform/core/type_registry.h"

using game::AircraftAttachment;
REGISTER_COMPONENT(AircraftAttachment, platform::Component) {
  t.field("Controllable", &AircraftAttachment::Controllable);
}
