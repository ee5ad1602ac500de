#pragma once
// The under-attack warning: the message and the damage overlay for 18 s, with the map following
// the player on foot.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/run_static.h"

namespace game {

class UnderAttack : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Msg, Damage_Img, Minimap, player;
  static inline platform::RunStatic<UnderAttack*> instance{nullptr};

  void awake() override;
  void onDestroy() override;
  void onTriggerEnter(platform::Collider& other) override;
  platform::Routine obj();
};

}  // namespace game
