/*
 * Checks a shape's numbers by kind and returns the first problem found as text, reading only the
 * fields which that kind uses.
 */
#include "platform/physics/backend/collider_shape.h"

#include <cmath>

namespace platform {

namespace {
// The explicit test is needed because NaN compares false with everything, so `size.x < 0` alone
// would let it pass.
bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

std::string ColliderShape::validate() const {
  switch (kind) {
    case Kind::Box:
      // A zero extent is accepted, so a flat box is valid, whereas a sphere or capsule needs a
      // radius above zero.
      if (!finite(size) || size.x < 0 || size.y < 0 || size.z < 0) return "box size must be finite and not negative";
      return {};
    case Kind::Sphere:
      if (!std::isfinite(radius) || radius <= 0) return "sphere radius must be positive";
      return {};
    case Kind::Capsule:
      if (!std::isfinite(radius) || radius <= 0) return "capsule radius must be positive";
      if (!std::isfinite(height) || height < 0) return "capsule height must not be negative";
      if (direction < 0 || direction > 2) return "capsule direction must be 0 (x), 1 (y) or 2 (z)";
      return {};
    case Kind::Mesh:
      if (vertices.empty()) return "mesh has no vertices";
      for (auto& v : vertices)
        if (!finite(v)) return "mesh vertex is not finite";
      if (triangles.size() % 3 != 0) return "mesh triangle list length is not a multiple of 3";
      // The sign is tested first, as a negative index cast to size_t would become a huge number.
      for (auto i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
          return "mesh triangle index " + std::to_string(i) + " is out of range";
      return {};
  }
  return "unknown shape kind";
}

}  // namespace platform
