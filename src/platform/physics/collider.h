#pragma once
// The base of every collider component. The Physics system keeps a collider's shape, trigger
// flag, layer, pose and body in step with its fields and its object before every physics step,
// so fields may be changed at any time. A disabled collider, or one on an inactive object, is out
// of the world and reports nothing.
#include "platform/core/component.h"
#include "platform/physics/backend/collider_shape.h"
#include "platform/physics/backend/physics_pose.h"

namespace platform {

class PhysicsCollider;
class Physics;
class Rigidbody;
struct Bounds {
  Vector3 min{}, max{};
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  bool contains(Vector3 p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0.0f;

  // The rigid body the collider moves with: the nearest one on its object or above it.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider (empty at the object's position when not in the world).
  Bounds bounds() const;
  // The nearest point of the collider to `point` is approximated by clamping into its bounds.
  Vector3 closestPointOnBounds(Vector3 point) const;

  // Geometry in the collider's own frame with the object's scale applied, and where that frame
  // sits relative to the object (the collider's center).
  virtual ColliderShape shape() const = 0;
  virtual Vector3 shapeCenter() const { return {}; }
  // Wheel colliders have no solid shape.
  virtual bool hasShape() const { return true; }
  // Whether `applied` (what shape() gave before) is still what shape() gives, for the object's
  // current scale `lossyScale` (the colliders compare without building the shape).
  virtual bool shapeMatches(const ColliderShape& applied, Vector3 lossyScale) const;

  PhysicsCollider* physicsCollider() const { return handle_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~Collider() override;

 protected:
  Physics* physics_ = nullptr;

 private:
  friend class Physics;
  PhysicsCollider* handle_ = nullptr;
  // What the physics collider was last given.
  ColliderShape appliedShape_;
  PhysicsPose appliedPose_;
  Rigidbody* appliedBody_ = nullptr;
  bool appliedTrigger_ = false;
  int appliedLayer_ = 0;
  float appliedFriction_ = -1, appliedBounciness_ = -1;
  bool shapeError_ = false;
  // Bit i: a component that contact callbacks reach (on the object, or on the body's object)
  // may handle ContactCallback i.
  uint8_t contactListeners() const;
  // The same two as of the world's versions, which the caller already holds (the physics step
  // reads them once for all colliders).
  Rigidbody* attachedRigidbodyAt(uint64_t hierarchy) const {
    if (foundAt_ != hierarchy) refreshFound(hierarchy);
    return foundBody_;
  }
  uint8_t contactListenersAt(uint64_t hierarchy, uint64_t callbacks) const {
    if (foundAt_ != hierarchy) refreshFound(hierarchy);
    if (listenersAt_ != callbacks) refreshListeners(callbacks);
    return foundListeners_;
  }
  void refreshFound(uint64_t hierarchy) const;  // the body, and the listeners with it
  void refreshListeners(uint64_t callbacks) const;
  // attachedRigidbody() as of the world's hierarchy version `foundAt_`, contactListeners() as of
  // that and the contact callbacks version `listenersAt_`.
  mutable Rigidbody* foundBody_ = nullptr;
  mutable uint8_t foundListeners_ = 0;
  mutable uint64_t foundAt_ = ~uint64_t{0};
  mutable uint64_t listenersAt_ = ~uint64_t{0};
};

}  // namespace platform
