/*
 * Builds a box from the size field times the object's world scale, and compares through the same
 * helper, so an unchanged box matches exactly.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

namespace {
Vector3 scaledSize(Vector3 size, Vector3 s) {
  // Absolute values keep a mirrored object's box positive: size (1, 2, 1) at scale (-2, 1, 1)
  // gives (2, 2, 1).
  return {std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)};
}
}  // namespace

ColliderShape BoxCollider::shape() const { return ColliderShape::box(scaledSize(size, transform().lossyScale())); }

bool BoxCollider::shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const {
  return applied.kind == ColliderShape::Kind::Box && applied.size == scaledSize(size, lossyScale);
}

REGISTER_COMPONENT(BoxCollider, platform::Collider) {
  t.field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

}  // namespace platform
