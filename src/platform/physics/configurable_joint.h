#pragma once
// A joint with per-axis motion (locked, limited, free), limits and spring drives, between this
// object's rigid body and connectedBody (or the world). The joint frame's x is `axis`, its y is
// `secondaryAxis`. Field changes take effect at the next physics step.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/backend/physics_joint.h"

namespace platform {

class Physics;
class Rigidbody;

class ConfigurableJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor{};
  Vector3 axis{1, 0, 0};
  Vector3 secondaryAxis{0, 1, 0};
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor{};
  JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
              angularZMotion = JointMotion::Free;
  float linearLimit = 0;
  float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;
  JointDrive xDrive, yDrive, zDrive, angularXDrive, angularYZDrive;
  Vector3 targetPosition{};
  Vector3 targetVelocity{};
  Quaternion targetRotation{};
  bool enableCollision = false;

  PhysicsJoint* joint() const { return joint_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~ConfigurableJoint() override;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;
  ConfigurableSettings settings() const;
  PhysicsJoint* joint_ = nullptr;
  Rigidbody* builtFor_ = nullptr;
  Rigidbody* builtTo_ = nullptr;
  ConfigurableSettings applied_;
};

}  // namespace platform
