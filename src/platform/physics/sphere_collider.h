#pragma once
#include "platform/physics/collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  Vector3 center{};
  float radius = 0.5f;
  ColliderShape shape() const override;  // scaled by the largest axis of the object's scale
  bool shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const override;
  Vector3 shapeCenter() const override { return center; }
};

}  // namespace platform
