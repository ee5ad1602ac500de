#pragma once
// A fired bullet: flies along its forward axis and is gone after 2 s of real time, so a paused
// game still clears its bullets.
#include "platform/core/component.h"

namespace game {

class Bullet : public platform::Component {
 public:
  double startTime = 0;
  void awake() override;
  void update() override;
};

}  // namespace game
