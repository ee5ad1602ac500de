#pragma once
// The soldier's way back into the army truck after the ambush: the enter button appears while
// the player on foot stands in the trigger, and pressing it puts the truck here and hands the
// driving controls, the map and the main camera back.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Carcontrol;

class carenter : public platform::Component {
 public:
  platform::Ref<platform::GameObject> carbutton, particle, playercanvas;
  platform::Ref<Carcontrol> GM_OBJ1;

  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
  void Truckenter();
};

}  // namespace game
