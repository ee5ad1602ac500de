/*
 * Damps yaw and height apart, then rebuilds the position from the target, so the horizontal
 * distance stays exact while turning and climbing lag.
 */
#include "platform/packages/damped_follow.h"

#include "platform/math/mathf.h"

namespace platform {

void DampedFollow::step(Transform& camera, const Transform& target, float dt) const {
  const Vector3 targetPosition = target.position();
  const float wantedYaw = target.eulerAngles().y + yawOffset;
  const float wantedHeight = targetPosition.y + height;
  const float yaw = mathf::lerpAngle(camera.eulerAngles().y, wantedYaw, rotationDamping * dt);
  // With a damping of 2 and a dt of 0.02, one step closes 4% of the gap.
  const float y = mathf::lerp(camera.position().y, wantedHeight, heightDamping * dt);
  Vector3 p = targetPosition - Quaternion::euler(0, yaw, 0) * Vector3::forward() * distance;
  p.y = y;
  camera.setPosition(p);
  camera.lookAt(targetPosition);
}

}  // namespace platform
