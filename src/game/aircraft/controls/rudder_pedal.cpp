/*
 * Sets a pedal's local position each frame to the rest position captured at start, plus an offset
 * along one axis in proportion to the control input.
 */
#include "game/aircraft/controls/rudder_pedal.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void RudderPedal::start() {
  InitialPosition = transform().localPosition();
  // With a unit axis, DeflectionMeters is the real travel: input 0.5 at the default 0.1 moves the
  // pedal 0.05.
  TranslateAxis = TranslateAxis.normalized();
}

void RudderPedal::update() {
  float input = Controller.GetAxisInput(world());
  transform().setLocalPosition(InitialPosition + TranslateAxis * (input * DeflectionMeters));
}

}  // namespace game

using game::RudderPedal;
REGISTER_COMPONENT(RudderPedal, platform::Component) {
  t.field("TranslateAxis", &RudderPedal::TranslateAxis)
      .field("DeflectionMeters", &RudderPedal::DeflectionMeters)
      .field("Controller", &RudderPedal::Controller)
      .field("InitialPosition", &RudderPedal::InitialPosition);
}
