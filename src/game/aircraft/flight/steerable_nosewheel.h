#pragma once
// The steerable nose wheel: its object turns about the steering axis by the steering input,
// which steers the wheel collider it carries; an optional model turns with it.
#include "game/aircraft/controls/input_controller.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"

namespace game {

class SteerableNosewheel : public platform::Component {
 public:
  float MaxDeflectionDegrees = 90;
  platform::Vector3 SteerAxis{0, 1, 0};
  platform::Ref<platform::GameObject> Model;
  platform::Vector3 ModelRotationAxis{0, 1, 0};
  InputController Controller;
  platform::Quaternion InitialRotation{};
  platform::Quaternion InitialModelRotation{};

  void start() override;
  void update() override;
};

}  // namespace game
