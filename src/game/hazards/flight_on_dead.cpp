/*
 * Registers OnDead as a named operation, though its body is empty.
 */
#include "game/hazards/flight_on_dead.h"

#include "platform/core/type_registry.h"

using game::FlightOnDead;
REGISTER_COMPONENT(FlightOnDead, platform::Component) { t.operation("OnDead", &FlightOnDead::OnDead); }
