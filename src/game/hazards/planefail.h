#pragma once
// A fail trigger on an object that moves along a waypoint path: a plane entering it fails the
// mission at once; hitting a hazard stops the object on its path and fails the mission 3 s later.
#include "platform/core/component.h"

namespace game {

class Planefail : public platform::Component {
 public:
  void msfails();

  void onTriggerEnter(platform::Collider& other) override;
  void onCollisionEnter(platform::Collision& collision) override;
};

}  // namespace game
