#pragma once
// Shows the dummy enemy when an enemy arrives.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class trigger : public platform::Component {
 public:
  platform::Ref<platform::GameObject> DummyEnemy;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
