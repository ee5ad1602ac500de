/*
 * Holds a box's centre and unscaled size; shape() applies the object's scale, while shapeCenter()
 * returns the centre unscaled.
 */
#pragma once
#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  Vector3 center{};
  Vector3 size{1, 1, 1};
  ColliderShape shape() const override;
  bool shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const override;
  Vector3 shapeCenter() const override { return center; }
};

}  // namespace platform
