#pragma once
// Starts the enemies' shooting when a soldier tagged "fails" arrives.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class UnderAttacks : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Enemyshoot;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
