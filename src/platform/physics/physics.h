#pragma once
// The physics of a World: the fixed step (fields and moved transforms into the simulation, one
// step, poses back to the transforms, then trigger and contact callbacks), ray casts, ignored
// collider pairs, the layer collision matrix and gravity.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/world_system.h"
#include "platform/physics/backend/physics_scene.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

class Collider;
class ConfigurableJoint;
class HingeJoint;
class Rigidbody;
class WheelCollider;

class Physics final : public WorldSystem {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = -1;

  explicit Physics(World& world);
  ~Physics() override;

  PhysicsScene& scene() { return scene_; }
  void fixedStep(double dt) override;
  void sceneUnloaded() override {}

  Vector3 gravity() const { return scene_.gravity(); }
  void setGravity(Vector3 g) { scene_.setGravity(g); }
  bool queriesHitTriggers = true;

  bool raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  bool raycast(Vector3 origin, Vector3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
               int layerMask = kDefaultRaycastLayers);
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool getIgnoreCollision(Collider& a, Collider& b);
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool getIgnoreLayerCollision(int layerA, int layerB) const;

  // Brings the simulation up to date with the components (done before every step).
  void sync();

  // Registration, by the components.
  void add(Collider& c);
  void add(Rigidbody& r);
  void add(HingeJoint& j);
  void add(ConfigurableJoint& j);
  void add(WheelCollider& w);
  void remove(Collider& c);
  void remove(Rigidbody& r);
  void remove(HingeJoint& j);
  void remove(ConfigurableJoint& j);
  void remove(WheelCollider& w);
  // Out of the world at once (the component or its object was disabled).
  void disable(Collider& c);
  void disable(Rigidbody& r);
  void disable(HingeJoint& j);
  void disable(ConfigurableJoint& j);
  void disable(WheelCollider& w);
  void markDirty() { dirty_ = true; }

 private:
  void syncBody(Rigidbody& r);
  void syncCollider(Collider& c);
  template <class J, class Create>
  void syncJoint(J& j, Create create);
  void syncHinge(HingeJoint& j);
  void syncConfigurable(ConfigurableJoint& j);
  void syncWheel(WheelCollider& w);
  void writeBack();
  void dispatch();

  PhysicsScene scene_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<HingeJoint*> hinges_;
  std::vector<ConfigurableJoint*> configurables_;
  std::vector<WheelCollider*> wheels_;
  bool dirty_ = true;
  // The hierarchy version for which every collider's listener bits were set (see dispatch()).
  static constexpr uint64_t kNoVersion = ~uint64_t{0};
  uint64_t listenersVersion_ = kNoVersion;
};

}  // namespace platform
