#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

ColliderShape SphereCollider::shape() const {
  Vector3 s = transform().lossyScale();
  float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return ColliderShape::sphere(radius * k);
}

REGISTER_COMPONENT(SphereCollider, platform::Collider) {
  t.field("center", &SphereCollider::center).field("radius", &SphereCollider::radius);
}

}  // namespace platform
