#pragma once
// A rigid body on its object. Scene fields may be changed at any time and take effect at the
// next physics step; the methods act at once. Moving the object's transform moves the body
// (a kinematic body sweeps there, a dynamic one is teleported), and after each step the body's
// pose is written back to the transform.
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/component.h"
#include "platform/physics/backend/physics_pose.h"
#include "platform/physics/force_mode.h"

namespace platform {

class Physics;
class PhysicsBody;

class Rigidbody : public Component {
 public:
  static constexpr float kAutomatic = std::numeric_limits<float>::quiet_NaN();

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  float maxAngularVelocity = 7;
  // Computed from the colliders while automatic (the scene may set them).
  Vector3 centerOfMass{kAutomatic, kAutomatic, kAutomatic};
  Vector3 inertiaTensor{kAutomatic, kAutomatic, kAutomatic};

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second
  void setAngularVelocity(Vector3 w);
  Vector3 worldCenterOfMass() const;
  Vector3 getPointVelocity(Vector3 worldPoint) const;
  Vector3 position() const;
  Quaternion rotation() const;

  // Immediate forms of the fields.
  void setKinematic(bool kinematic);
  void setMass(float m);
  void setCenterOfMass(Vector3 local);
  void resetCenterOfMass();
  void setInertiaTensor(Vector3 moments);
  void setMaxAngularVelocity(float w);

  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Kinematic moves: the body sweeps to the pose in the next step.
  void movePosition(Vector3 p);
  void moveRotation(Quaternion q);
  bool isSleeping() const;
  void wakeUp();
  void sleep();

  PhysicsBody* body() const { return body_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~Rigidbody() override;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;
  PhysicsBody& ensureBody();
  void applyFields();
  // Whether a field changed since applyFields() last ran (the automatic values, NaN, compare by
  // their bits): until then there is nothing to apply.
  bool fieldsChanged() const {
    const Fields& a = appliedFields_;
    return a.mass != mass || a.drag != drag || a.angularDrag != angularDrag || a.useGravity != useGravity ||
           a.isKinematic != isKinematic || a.maxAngularVelocity != maxAngularVelocity ||
           std::memcmp(&a.centerOfMass, &centerOfMass, sizeof(Vector3)) != 0 ||
           std::memcmp(&a.inertiaTensor, &inertiaTensor, sizeof(Vector3)) != 0;
  }

  PhysicsBody* body_ = nullptr;
  PhysicsPose written_{};  // the transform's pose after the last write-back or sync
  // The body at the last write-back: asleep, and its count of pose edits.
  bool writtenAsleep_ = false;
  uint32_t writtenEdits_ = 0;
  bool comAuto_ = true, inertiaAuto_ = true;
  Vector3 appliedCom_{}, appliedInertia_{};
  struct Fields {
    float mass = std::numeric_limits<float>::quiet_NaN();  // nothing applied yet
    float drag = 0, angularDrag = 0, maxAngularVelocity = 0;
    bool useGravity = false, isKinematic = false;
    Vector3 centerOfMass{}, inertiaTensor{};
  };
  Fields appliedFields_;  // the fields as applyFields() last saw them
};

}  // namespace platform
