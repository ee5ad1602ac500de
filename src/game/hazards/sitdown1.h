#pragma once
// Where the player's character boards: hands over to the on-foot controls of the ambush.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class EnemyAttack;

class Sitdown1 : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Player1, Player2;
  platform::Ref<EnemyAttack> GM_obj;
  void awake() override;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
