/*
 * Holds a capsule's centre, radius, height and axis in unscaled units; shape() applies the
 * object's scale, while shapeCenter() leaves the centre unscaled.
 */
#pragma once
#include "platform/physics/collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  Vector3 center{};
  float radius = 0.5f;
  float height = 2.0f;  // total, caps included
  int direction = 1;    // 0 x, 1 y, 2 z
  ColliderShape shape() const override;
  bool shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const override;
  Vector3 shapeCenter() const override { return center; }
};

}  // namespace platform
