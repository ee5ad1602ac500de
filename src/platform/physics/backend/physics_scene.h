#pragma once
// The simulated world of one run, on Bullet: bodies, colliders (solid and trigger), joints and
// wheel colliders; the layer collision matrix and ignored collider pairs; ray casts; one fixed
// step at a time, after which the trigger and contact pairs that began, lasted or ended are
// listed as events.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/physics/backend/collider_shape.h"
#include "platform/physics/backend/physics_body.h"
#include "platform/physics/backend/physics_collider.h"
#include "platform/physics/backend/physics_joint.h"
#include "platform/physics/backend/physics_pose.h"
#include "platform/physics/backend/physics_wheel.h"

namespace platform {

struct BulletWorld;

struct PhysicsRayHit {
  Vector3 point{}, normal{};
  float distance = 0;
  PhysicsCollider* collider = nullptr;
};

struct PhysicsContact {
  Vector3 point{};
  Vector3 normal{};  // from b towards a
  float separation = 0;
};

// A pair of colliders touching (or overlapping, for triggers) in the last step.
struct PhysicsEvent {
  enum class Phase : uint8_t { Enter, Stay, Exit };
  Phase phase = Phase::Enter;
  bool trigger = false;
  PhysicsCollider* a = nullptr;
  PhysicsCollider* b = nullptr;
  // Contacts (solid pairs, enter and stay).
  std::array<PhysicsContact, 4> contacts{};
  int contactCount = 0;
  Vector3 impulse{};           // on a, summed over the contacts
  Vector3 relativeVelocity{};  // velocity of a minus velocity of b before the step
};

class PhysicsScene {
 public:
  static constexpr int kLayers = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  Vector3 gravity() const { return gravity_; }
  void setGravity(Vector3 g);

  // Layer collision matrix (also applies to triggers); every pair collides by default.
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool getIgnoreLayerCollision(int layerA, int layerB) const;
  void ignoreCollision(PhysicsCollider& a, PhysicsCollider& b, bool ignore = true);
  bool getIgnoreCollision(const PhysicsCollider& a, const PhysicsCollider& b) const;

  // Bodies.
  PhysicsBody& createBody(const PhysicsPose& pose, float mass = 1);
  // The body's colliders stay in the world as static colliders where they are.
  void destroyBody(PhysicsBody& body);
  // Enabled bodies are in the world; a disabled one keeps its state and leaves the world.
  void setBodyEnabled(PhysicsBody& body, bool enabled);

  // Colliders. A new collider is static at `pose` (world) until attached.
  PhysicsCollider& createCollider(const ColliderShape& shape, const PhysicsPose& pose, int layer = 0,
                                  bool trigger = false);
  // Moves the collider onto a body (pose relative to the body's object) or, with null, makes it
  // static (pose in world space).
  void attachCollider(PhysicsCollider& c, PhysicsBody* body, const PhysicsPose& pose);
  void destroyCollider(PhysicsCollider& c);
  void setColliderEnabled(PhysicsCollider& c, bool enabled);
  void setColliderTrigger(PhysicsCollider& c, bool trigger);
  void setColliderLayer(PhysicsCollider& c, int layer);
  void setColliderShape(PhysicsCollider& c, const ColliderShape& shape);
  void setColliderMaterial(PhysicsCollider& c, const PhysicsMaterial& material);
  // Moves a static collider (world pose) or re-places an attached one (relative pose).
  void setColliderPose(PhysicsCollider& c, const PhysicsPose& pose);

  // Joints.
  PhysicsJoint& createHinge(PhysicsBody& body, PhysicsBody* connected, const HingeSettings& s);
  PhysicsJoint& createConfigurable(PhysicsBody& body, PhysicsBody* connected, const ConfigurableSettings& s);
  void destroyJoint(PhysicsJoint& joint);

  // Wheel colliders.
  PhysicsWheel& createWheel(PhysicsBody& body, const WheelSettings& s);
  void destroyWheel(PhysicsWheel& wheel);

  // One step of dt seconds (no sub-steps). Fills events().
  void step(float dt);
  const std::vector<PhysicsEvent>& events() const { return events_; }
  // While events are handed out, destruction is deferred so that events stay valid.
  void beginDispatch() { ++dispatching_; }
  void endDispatch();
  uint64_t stepCount() const { return stepCount_; }

  // The nearest collider on layers in `mask` along the ray, within maxDistance.
  bool raycast(Vector3 origin, Vector3 direction, float maxDistance, PhysicsRayHit& hit, uint32_t mask = kAllLayers,
               bool hitTriggers = true) const;

  // Layer matrix and ignored pairs for two colliders (Bullet's child-shape filter asks this).
  static bool childPairAllowedPublic(const PhysicsCollider& a, const PhysicsCollider& b);
  uint32_t layerCollisionMask(int layer) const { return layerMask_[layer & 31]; }
  const std::vector<std::unique_ptr<PhysicsBody>>& bodies() const { return bodies_; }

 private:
  friend class PhysicsBody;
  friend class PhysicsJoint;
  friend class PhysicsWheel;
  PhysicsJoint& addJoint(PhysicsBody& body, PhysicsBody* connected, PhysicsJoint::Kind kind, const HingeSettings* hinge,
                         const ConfigurableSettings* config);
  friend struct CollisionHolder;

  struct PairRecord;
  struct PointRecord;
  struct PointOrder;

  bool pairAllowed(const PhysicsCollider& a, const PhysicsCollider& b) const;
  static uint64_t pairKey(const PhysicsCollider& a, const PhysicsCollider& b);
  void rebuildCollider(PhysicsCollider& c);  // places the collider in the right holder
  void removeFromHolder(PhysicsCollider& c);
  void refreshBody(PhysicsBody& body);       // mass properties and world membership
  void resetPairs(CollisionHolder& holder);  // forgets cached contacts of the holder
  void resetAllPairs();
  void collectPairs();
  void buildEvents();
  void purge(PhysicsCollider& c);
  void flushGraveyard();
  CollisionHolder& newHolder(int kind);
  void deleteHolder(CollisionHolder* holder);

  std::unique_ptr<BulletWorld> bt_;
  Vector3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, kLayers> layerMask_{};  // bit j of entry i: layers i and j collide
  std::unordered_set<uint64_t> ignored_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<std::unique_ptr<PhysicsCollider>> colliders_;
  std::vector<std::unique_ptr<PhysicsJoint>> joints_;
  std::vector<std::unique_ptr<PhysicsWheel>> wheels_;
  std::vector<std::unique_ptr<CollisionHolder>> holders_;
  std::vector<PointRecord> points_;  // the step's touching points, then
  std::vector<PointOrder> order_;    // their order by pair
  std::vector<PairRecord> current_, previous_;
  std::vector<PhysicsEvent> events_;
  uint32_t nextId_ = 1;
  int dispatching_ = 0;
  bool graveyardDirty_ = false;
  uint64_t stepCount_ = 0;
  float lastDt_ = 0;
};

}  // namespace platform
