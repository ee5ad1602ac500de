#pragma once
// The map package's controller on a map panel: the map is centred on the object it follows.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class MinimapController : public Component {
 public:
  Ref<GameObject> target;  // the followed object
  float zoom = 1;

  void setTarget(GameObject* object) { target = object; }
};

}  // namespace platform
