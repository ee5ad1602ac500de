#pragma once
// A traffic vehicle looping along the children of `pathsGiven`: it drives straight from point to
// point, waits one frame at the last one and heads back to the first. It halts while the object
// named "pasted__polySurface1" is within 6 units ahead of its look-ahead ray.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"
#include "platform/physics/raycast_hit.h"

namespace game {

class CharterScript : public platform::Component {
 public:
  float speed = 5;
  platform::Ref<platform::GameObject> pathsGiven;
  platform::Vector3 frontoffSets{};
  bool isCollideWithPoliceCar = false;
  // State.
  std::vector<platform::Ref<platform::GameObject>> Targets;
  int counter = 0;
  bool isComplete = false;
  platform::RaycastHit hit;

  void awake() override;
  void update() override;
};

}  // namespace game
