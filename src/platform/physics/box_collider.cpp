#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace platform {

ColliderShape BoxCollider::shape() const {
  Vector3 s = transform().lossyScale();
  return ColliderShape::box({std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)});
}

REGISTER_COMPONENT(BoxCollider, platform::Collider) {
  t.field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

}  // namespace platform
