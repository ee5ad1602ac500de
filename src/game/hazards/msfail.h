#pragma once
// A fatal contact on the player's vehicle: a trigger tagged "fail" fails the mission at once; a
// body tagged "fails" sets off the blast and fails it 3 s later.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class msfail : public platform::Component {
 public:
  platform::Ref<platform::GameObject> blast;
  void msfails();
  void onTriggerEnter(platform::Collider& other) override;
  void onCollisionEnter(platform::Collision& collision) override;
};

}  // namespace game
