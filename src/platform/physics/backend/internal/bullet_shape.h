#pragma once
// Internal: the Bullet shape built for one collider, and the triangles a triangle-mesh shape
// reads (declared first, so that it outlives the shape).
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace platform {

struct BulletShape {
  std::unique_ptr<btTriangleMesh> mesh;  // triangle shapes only
  std::unique_ptr<btCollisionShape> shape;
};

}  // namespace platform
