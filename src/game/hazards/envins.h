#pragma once
// Places one copy of the environment prefab `env` at its own position and rotation.
#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace game {

class ENVINS : public platform::Component {
 public:
  platform::PrefabRef env;
  void awake() override;
};

}  // namespace game
