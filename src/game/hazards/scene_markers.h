#pragma once
// Components that only mark scene objects: an environment holder, projectiles and take-off
// points. They have no behaviour.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Env : public platform::Component {
 public:
  platform::Ref<platform::GameObject> Env1;
};

class Projectile : public platform::Component {};

class Take_off : public platform::Component {};

}  // namespace game
