#pragma once
// A rudder pedal: slides along its axis with the rudder input from its initial position.
#include "game/aircraft/controls/input_controller.h"
#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace game {

class RudderPedal : public platform::Component {
 public:
  platform::Vector3 TranslateAxis{0, 0, 1};
  float DeflectionMeters = 0.1f;
  InputController Controller;
  platform::Vector3 InitialPosition{};

  void start() override;
  void update() override;
};

}  // namespace game
