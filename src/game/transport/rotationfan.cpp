/*
 * Scales the turn by the frame's duration: at 90 degrees per second, a 0.02 s frame turns 1.8
 * degrees.
 */
#include "game/transport/rotationfan.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void rotationfan::update() {
  transform().rotate({RotationSpeed * static_cast<float>(world().time().deltaTime()), 0, 0});
}

}  // namespace game

using game::rotationfan;
REGISTER_COMPONENT(rotationfan, platform::Component) { t.field("RotationSpeed", &rotationfan::RotationSpeed); }
