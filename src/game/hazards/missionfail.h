#pragma once
// A fatal zone: the player tagged "Playerr" entering it fails the mission at once.
#include "platform/core/component.h"

namespace game {

class Missionfail : public platform::Component {
 public:
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
