#pragma once
// The follow step shared by the follow cameras: yaw and height move toward the target's
// (damped by factor x dt), the camera sits `distance` behind the target along that yaw at the
// damped height and looks at the target.
#include "platform/core/transform.h"

namespace platform {

struct DampedFollow {
  float distance;
  float height;
  float heightDamping;
  float rotationDamping;
  float yawOffset = 0;

  void step(Transform& camera, const Transform& target, float dt) const;
};

}  // namespace platform
