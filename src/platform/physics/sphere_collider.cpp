/*
 * Gives physics a sphere whose radius already includes the object's scale. shape() and
 * shapeMatches() share one helper, so an unchanged collider compares exactly equal despite the
 * float comparison.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

namespace {
// Absolute values keep a mirrored axis positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
float scaledRadius(float radius, Vector3 s) {
  return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
}  // namespace

ColliderShape SphereCollider::shape() const {
  return ColliderShape::sphere(scaledRadius(radius, transform().lossyScale()));
}

bool SphereCollider::shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const {
  return applied.kind == ColliderShape::Kind::Sphere && applied.radius == scaledRadius(radius, lossyScale);
}

REGISTER_COMPONENT(SphereCollider, platform::Collider) {
  t.field("center", &SphereCollider::center).field("radius", &SphereCollider::radius);
}

}  // namespace platform
