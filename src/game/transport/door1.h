#pragma once
// The lift's door trigger: a vehicle tagged "dooropen" arriving opens the lift and hands the
// controls back; one tagged "SF_Door" shows the lift while it is inside.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class door1 : public platform::Component {
 public:
  platform::Ref<platform::GameObject> thedoor, elevator;
  void doorop();
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
};

}  // namespace game
