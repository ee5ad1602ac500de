#pragma once
// A collider from a mesh: triangles listed in the scene ("vertices": [[x, y, z], ...],
// "triangles": [i, j, k, ...]) or, when none are listed, the built-in primitive named by
// "primitive" ("cube", "plane", "quad"). On a rigid body it collides as its convex hull.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

class MeshCollider : public Collider {
 public:
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
  std::string primitive = "cube";
  bool convex = false;
  ColliderShape shape() const override;
  bool shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const override;
};

}  // namespace platform
