#pragma once
// The guidance arrow: turns every frame to point at its target, which the car controllers set.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class TargetPod : public platform::Component {
 public:
  platform::Ref<platform::GameObject> arrowTarget;
  void setarowtarget(platform::GameObject* setarrow) { arrowTarget = setarrow; }
  void update() override;
};

}  // namespace game
