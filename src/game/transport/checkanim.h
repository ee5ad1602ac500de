#pragma once
// Poses or plays its object's keyframed animation once when it comes up.
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace game {

class Checkanim : public platform::Component {
 public:
  float setframe = 0;
  float settime = 0;
  void start() override;
  platform::Routine IncrementDelay3(float time);
};

}  // namespace game
