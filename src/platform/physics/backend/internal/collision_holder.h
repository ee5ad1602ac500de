#pragma once
// Internal: one Bullet collision object and the colliders that are children of its compound
// shape. A body has one for its solid colliders; each static collider and each trigger has its
// own.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/backend/physics_pose.h"

namespace platform {

class PhysicsBody;
class PhysicsCollider;
class PhysicsScene;

struct CollisionHolder {
  enum Kind { kBody, kStatic, kTrigger };
  int kind = kStatic;
  PhysicsScene* scene = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for kBody
  std::vector<PhysicsCollider*> children;     // by child index
  PhysicsBody* body = nullptr;                // the body it belongs to or follows
  bool inWorld = false;

  // A body's holder tells the body too (PhysicsBody::inWorld() reads its own copy).
  void setInWorld(bool in);

  PhysicsCollider* childAt(int index) const {
    if (children.size() == 1) return children[0];  // mesh contacts carry triangle indices
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
  }
  static CollisionHolder* of(const btCollisionObject* o) {
    return o ? static_cast<CollisionHolder*>(o->getUserPointer()) : nullptr;
  }
  // The Bullet side of the engine's objects.
  static btDiscreteDynamicsWorld& worldOf(const PhysicsScene& scene);
  static btRigidBody* rigidBodyOf(const PhysicsBody& body);
};

struct PhysicsRayHit;
// Volume of a collider's shape (m^3), for sharing a body's mass among its colliders.
float colliderVolume(const PhysicsCollider& c);
// The nearest solid collider along a ray, skipping `own` and every trigger.
bool wheelRaycast(const PhysicsScene& scene, const btCollisionObject* own, Vector3 origin, Vector3 dir, float length,
                  uint32_t mask, PhysicsRayHit& hit);

}  // namespace platform
