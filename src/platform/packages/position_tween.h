#pragma once
// The UI tween package's position tween: while enabled, moves its object from `from` to `to`
// (local positions) over `duration` seconds of game time.
#include "platform/core/component.h"
#include "platform/math/vector3.h"

namespace platform {

class PositionTween : public Component {
 public:
  Vector3 from{};
  Vector3 to{};
  float duration = 1;
  float elapsed = 0;

  // Back to the beginning: the object at `from`, the clock at 0.
  void ResetToBeginning();
  void update() override;
};

}  // namespace platform
