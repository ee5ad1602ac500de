#pragma once
// The fail trigger of an arcade plane: a "parking" zone slows the plane by one easing step, and
// the first contact with a "Player" object stops it and fails the mission 3 s later.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class FlightSystem;

class PlaneFail : public platform::Component {
 public:
  platform::Ref<platform::GameObject> sideFireTilt, sideFireJoy;
  platform::Ref<FlightSystem> flight;
  bool fail = false;

  void msfails();

  void start() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onCollisionEnter(platform::Collision& collision) override;
};

}  // namespace game
