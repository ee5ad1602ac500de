#pragma once
// Switches on a climbing trigger when anything reaches this one.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class BoxCollider;
}

namespace game {

class EdgeClimbTriggerActivate : public platform::Component {
 public:
  platform::Ref<platform::BoxCollider> triggerToActivate;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
