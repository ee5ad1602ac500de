/*
 * Registers the marker types with the type registry; only Env carries data, its Env1 reference.
 */
#include "game/hazards/scene_markers.h"

#include "platform/core/type_registry.h"

using game::Env;
using game::Projectile;
using game::Take_off;
REGISTER_COMPONENT(Env, platform::Component) { t.field("Env1", &Env::Env1); }
REGISTER_COMPONENT(Projectile, platform::Component) {}
REGISTER_COMPONENT(Take_off, platform::Component) {}
