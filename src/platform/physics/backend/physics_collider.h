#pragma once
// One collider registered with a PhysicsScene: its shape, its layer, whether it is a trigger,
// and the body it moves with (none: a static collider).
#include <cstdint>
#include <memory>

#include "platform/physics/backend/collider_shape.h"
#include "platform/physics/backend/physics_pose.h"

namespace platform {

class PhysicsBody;
class PhysicsScene;
struct BulletShape;
struct CollisionHolder;

struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
};

class PhysicsCollider {
 public:
  PhysicsCollider(const PhysicsCollider&) = delete;
  PhysicsCollider& operator=(const PhysicsCollider&) = delete;
  ~PhysicsCollider();

  uint32_t id() const { return id_; }
  PhysicsScene& scene() const { return *scene_; }
  // The owner of the collider (the engine's Collider component); null once detached.
  void* user() const { return user_; }
  void setUser(void* user) { user_ = user; }
  // Bits the owner keeps with the collider for its own use (the scene never reads them).
  uint8_t userBits() const { return userBits_; }
  void setUserBits(uint8_t bits) { userBits_ = bits; }

  const ColliderShape& shape() const { return shape_; }
  int layer() const { return layer_; }
  bool isTrigger() const { return trigger_; }
  bool enabled() const { return enabled_; }
  PhysicsBody* body() const { return body_; }
  // Relative to the body's object when attached, otherwise in world space.
  const PhysicsPose& pose() const { return pose_; }
  PhysicsPose worldPose() const;
  // World-space box around the shape.
  void worldBounds(Vector3& min, Vector3& max) const;
  const PhysicsMaterial& material() const { return material_; }

 private:
  friend class PhysicsScene;
  friend class PhysicsBody;
  friend struct CollisionHolder;
  friend float colliderVolume(const PhysicsCollider& c);
  PhysicsCollider();

  PhysicsScene* scene_ = nullptr;
  uint32_t id_ = 0;
  uint32_t epoch_ = 0;   // bumped whenever the collider leaves the world
  int ignoreCount_ = 0;  // pairs ignored with this collider
  void* user_ = nullptr;
  ColliderShape shape_;
  PhysicsMaterial material_;
  int layer_ = 0;
  bool trigger_ = false;
  bool enabled_ = true;
  bool dead_ = false;
  uint8_t userBits_ = 0;
  PhysicsBody* body_ = nullptr;
  PhysicsPose pose_;
  std::unique_ptr<BulletShape> bt_;    // the shape as built for the simulation
  CollisionHolder* holder_ = nullptr;  // where the shape is a child, when in the world
  int childIndex_ = -1;
  Vector3 volumeCentre_{};  // centroid of the shape in its own frame
};

}  // namespace platform
