#pragma once
// The trigger at the lift's exit: a vehicle driving in hides the marker `f1`; driving out sends
// the lift tagged "LIft" down.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class MainScript : public platform::Component {
 public:
  platform::Ref<platform::GameObject> f1;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
};

}  // namespace game
