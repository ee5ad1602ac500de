/*
 * Turns the capsule's fields and the object's scale into a capsule shape, using one helper for
 * both building and comparing so that unchanged inputs match exactly.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

namespace {
ColliderShape scaledCapsule(float radius, float height, int direction, Vector3 s) {
  float axes[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  int d = direction >= 0 && direction <= 2 ? direction : 1;
  // The radius follows the larger of the two cross axes, the height the axis itself.
  float across = std::max(axes[(d + 1) % 3], axes[(d + 2) % 3]);
  // With direction 1 and scale (2, 3, 4), the cross axes are z and x, so the radius grows by
  // max(4, 2) = 4 and the height by 3.
  return ColliderShape::capsule(radius * across, height * axes[d], direction);
}
}  // namespace

ColliderShape CapsuleCollider::shape() const {
  return scaledCapsule(radius, height, direction, transform().lossyScale());
}

bool CapsuleCollider::shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const {
  const ColliderShape now = scaledCapsule(radius, height, direction, lossyScale);
  // Compares only the numbers a capsule uses, which is cheaper than the base class's full shape
  // comparison.
  return applied.kind == now.kind && applied.radius == now.radius && applied.height == now.height &&
         applied.direction == now.direction;
}

REGISTER_COMPONENT(CapsuleCollider, platform::Collider) {
  t.field("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace platform
