#pragma once
// An explosion effect that removes itself after `destroyAfterSeconds`.
#include "platform/core/component.h"

namespace game {

class SU_Explosion : public platform::Component {
 public:
  float destroyAfterSeconds = 8;
  void start() override;
};

}  // namespace game
