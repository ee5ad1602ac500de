/*
 * Plain result record of a ray cast, with raw pointers to what was hit, and the per-query choice
 * of trigger handling.
 */
#pragma once
#include "platform/math/vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform = nullptr;  // the body's transform, else the collider's
};

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace platform
