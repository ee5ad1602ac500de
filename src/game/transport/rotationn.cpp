/*
 * Multiplies the rate by the frame time, so the turning speed does not depend on the frame rate.
 */
#include "game/transport/rotationn.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void Rotationn::update() { transform().rotate({0, RotationL * static_cast<float>(world().time().deltaTime()), 0}); }

}  // namespace game

using game::Rotationn;
REGISTER_COMPONENT(Rotationn, platform::Component) { t.field("RotationL", &Rotationn::RotationL); }
