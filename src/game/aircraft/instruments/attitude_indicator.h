#pragma once
// The attitude ball: faces the aircraft's flattened heading and pitches opposite to it.
#include "platform/core/component.h"

namespace game {

class AttitudeIndicator : public platform::Component {
 public:
  void update() override;
};

}  // namespace game
