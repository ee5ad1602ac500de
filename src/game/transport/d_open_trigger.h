#pragma once
// Starts door animations by the tag of what arrives: soldiers, vehicles, the lift and handles.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class DOpenTrigger : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef OpenDoor, OpenDoor_1, OpenDoor_2, OpenDoor1, OpenDoor3, OpenDoor4;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
