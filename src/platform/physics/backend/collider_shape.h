#pragma once
// The geometry of one collider in its own frame, with the object's scale already applied.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector3.h"

namespace platform {

struct ColliderShape {
  enum class Kind : uint8_t { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 size{1, 1, 1};  // box: full extents
  float radius = 0.5f;    // sphere, capsule
  float height = 2.0f;    // capsule: total length including both caps
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
  // Mesh: vertices and triangles (three indices each). A mesh on a rigid body collides as the
  // convex hull of its vertices; a mesh without a body collides as its exact triangles.
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;

  static ColliderShape box(Vector3 size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.size = size;
    return s;
  }
  static ColliderShape sphere(float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.radius = radius;
    return s;
  }
  static ColliderShape capsule(float radius, float height, int direction = 1) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
  static ColliderShape mesh(std::vector<Vector3> vertices, std::vector<int32_t> triangles) {
    ColliderShape s;
    s.kind = Kind::Mesh;
    s.vertices = std::move(vertices);
    s.triangles = std::move(triangles);
    return s;
  }

  // An empty string when the shape can be built, otherwise what is wrong with it.
  std::string validate() const;
};

}  // namespace platform
