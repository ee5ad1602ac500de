#pragma once
// A hinge between this object's rigid body and connectedBody (or the world) about `axis`
// through `anchor` (both in the object's frame), with an optional motor, spring and limits.
// Field changes take effect at the next physics step.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/backend/physics_joint.h"

namespace platform {

class Physics;
class Rigidbody;

class HingeJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor{};
  Vector3 axis{1, 0, 0};
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor{};
  bool useMotor = false;
  JointMotor motor;
  bool useSpring = false;
  JointSpring spring;
  bool useLimits = false;
  JointLimits limits;
  bool enableCollision = false;

  float angle() const;     // degrees
  float velocity() const;  // degrees per second
  PhysicsJoint* joint() const { return joint_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~HingeJoint() override;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;
  HingeSettings settings() const;
  PhysicsJoint* joint_ = nullptr;
  Rigidbody* builtFor_ = nullptr;
  Rigidbody* builtTo_ = nullptr;
};

}  // namespace platform
