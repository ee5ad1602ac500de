#pragma once
// A rigid body of a PhysicsScene. Poses are those of the body's object (its pivot); the centre
// of mass is an offset from it in the object's frame. Velocities are those of the centre of mass.
#include <cstdint>
#include <vector>

#include "platform/physics/backend/physics_pose.h"
#include "platform/physics/force_mode.h"

namespace platform {

class PhysicsCollider;
class PhysicsScene;
struct CollisionHolder;

class PhysicsBody {
 public:
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  ~PhysicsBody();

  PhysicsScene& scene() const { return *scene_; }
  void* user() const { return user_; }
  void setUser(void* user) { user_ = user; }

  PhysicsPose pose() const;
  // Moves the body there: a kinematic body sweeps there during the next step (pushing what it
  // meets), a dynamic one is teleported and keeps its velocity.
  void setPose(const PhysicsPose& pose);
  // Puts the body there at once: a kinematic body does not sweep, so it carries nothing along.
  void teleport(const PhysicsPose& pose);
  Vector3 position() const { return pose().position; }
  Quaternion rotation() const { return pose().rotation; }

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void setAngularVelocity(Vector3 w);
  Vector3 pointVelocity(Vector3 worldPoint) const;

  float mass() const { return mass_; }
  void setMass(float mass);
  // Centre of mass in the object's frame; computed from the colliders until set.
  Vector3 centerOfMass() const { return com_; }
  void setCenterOfMass(Vector3 local);
  void resetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // Principal moments (kg m^2) about the centre of mass, in the object's axes; computed from the
  // colliders and the mass until set.
  Vector3 inertiaTensor() const { return inertia_; }
  void setInertiaTensor(Vector3 moments);
  void resetInertiaTensor();

  bool isKinematic() const { return kinematic_; }
  // Kinematic: frozen where it is, moved only by setPose. Back to dynamic: resumes from rest.
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  // Linear and angular drag as engine users know them: v *= 1 - drag * dt each step.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);
  // Keeps the body awake (motors, wheels).
  void setNeverSleep(bool never);
  bool isSleeping() const;
  // Whether the body was asleep as the last step ended (what isSleeping() said then, without
  // asking the simulation again).
  bool asleepAfterStep() const { return asleepAfterStep_; }
  void wakeUp();
  // Counts the changes of pose made other than by stepping (moves, teleports, a new centre of
  // mass). A body that slept through a step with this count unchanged did not move.
  uint32_t poseEdits() const { return poseEdits_; }

  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  bool enabled() const { return enabled_; }
  bool inWorld() const { return inWorld_; }
  const std::vector<PhysicsCollider*>& colliders() const { return colliders_; }
  // The forces and torques added since the last step (or clearForces()), as the next step applies them.
  Vector3 accumulatedForce() const;
  Vector3 accumulatedTorque() const;
  void clearForces();

 private:
  friend class PhysicsScene;
  friend class PhysicsWheel;
  friend class PhysicsJoint;
  friend struct CollisionHolder;
  PhysicsBody() = default;
  void applyMassProperties();  // mass, centre of mass, inertia and the compound's child frames
  void applyDamping(float dt);
  void applyGravity();
  Vector3 worldInertia(Vector3 v) const;  // I_world * v

  PhysicsScene* scene_ = nullptr;
  void* user_ = nullptr;
  CollisionHolder* holder_ = nullptr;        // owned by the scene
  std::vector<PhysicsCollider*> colliders_;  // solid and trigger colliders moving with it
  float mass_ = 1;
  Vector3 com_{};
  Vector3 appliedCom_{};  // the offset Bullet's body frame currently has from the object
  bool comSet_ = false;
  Vector3 inertia_{1, 1, 1};
  bool inertiaSet_ = false;
  bool kinematic_ = false;
  bool useGravity_ = true;
  bool neverSleep_ = false;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float dampingDt_ = 0;  // the step the Bullet damping factors were computed for
  float maxAngularVelocity_ = 7;
  Vector3 preStepVelocity_{};
  bool enabled_ = true;
  bool dead_ = false;
  bool asleepAfterStep_ = false;
  bool inWorld_ = false;  // as its holder is
  uint32_t poseEdits_ = 0;
};

}  // namespace platform
