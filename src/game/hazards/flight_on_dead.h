#pragma once
// Receives the death notification of a flying object; nothing follows from it.
#include "platform/core/component.h"

namespace game {

class FlightOnDead : public platform::Component {
 public:
  void OnDead(platform::GameObject* killer) {}
};

}  // namespace game
