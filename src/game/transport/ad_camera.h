#pragma once
// A camera that steps around a fixed point while the player drags on a touch pad: 5 degrees per
// physics step while the smoothed drag value changes, the sign following the vertical drag.
#include "game/transport/simple_touch_pad.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace game {

class AdCamera : public platform::Component {
 public:
  platform::Ref<SimpleTouchPad> touchPad;
  float speed = 1;
  float rotationSpeed = 0;
  platform::Ref<platform::GameObject> target;
  float currentTranslation = 0;
  platform::Vector3 point{};

  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
