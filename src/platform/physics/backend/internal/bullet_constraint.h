#pragma once
// Internal: the Bullet constraint that carries one joint (a hinge or a six-degree-of-freedom
// spring constraint, by the joint's kind).
#include <memory>

#include <btBulletDynamicsCommon.h>

namespace platform {

struct BulletConstraint {
  std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace platform
