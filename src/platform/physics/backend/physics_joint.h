#pragma once
// Joints between a body and a connected body (or the world): hinges with motor, spring and
// limits, and configurable joints with per-axis motion, limits and spring drives.
#include <limits>
#include <memory>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class PhysicsBody;
class PhysicsScene;
struct BulletConstraint;

struct JointMotor {
  float targetVelocity = 0;  // degrees per second about the axis
  float force = 0;           // the largest torque the motor applies (N m)
  bool freeSpin = false;     // the motor only accelerates, never brakes

  bool operator==(const JointMotor&) const = default;
};
struct JointSpring {
  float spring = 0;          // N m per radian of deviation from targetPosition
  float damper = 0;          // N m s per radian
  float targetPosition = 0;  // degrees

  bool operator==(const JointSpring&) const = default;
};
struct JointLimits {
  float min = 0, max = 0;  // degrees
  float bounciness = 0;

  bool operator==(const JointLimits&) const = default;
};

struct HingeSettings {
  Vector3 anchor{};       // in the body's object frame
  Vector3 axis{1, 0, 0};  // in the body's object frame
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor{};  // in the connected body's object frame (world when none)
  bool useMotor = false;
  JointMotor motor;
  bool useSpring = false;
  JointSpring spring;
  bool useLimits = false;
  JointLimits limits;
  bool enableCollision = false;

  bool operator==(const HingeSettings&) const = default;
};

enum class JointMotion { Locked = 0, Limited = 1, Free = 2 };

struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = std::numeric_limits<float>::max();

  bool operator==(const JointDrive&) const = default;
};

struct ConfigurableSettings {
  Vector3 anchor{};
  Vector3 axis{1, 0, 0};           // the joint's x axis, in the body's object frame
  Vector3 secondaryAxis{0, 1, 0};  // the joint's y axis
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor{};
  JointMotion xMotion = JointMotion::Free, yMotion = JointMotion::Free, zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free, angularYMotion = JointMotion::Free,
              angularZMotion = JointMotion::Free;
  float linearLimit = 0;  // metres either side of the anchor on Limited linear axes
  float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;  // deg
  JointDrive xDrive, yDrive, zDrive, angularXDrive, angularYZDrive;
  Vector3 targetPosition{};  // along the joint axes, metres
  Vector3 targetVelocity{};
  Quaternion targetRotation{};
  bool enableCollision = false;

  bool operator==(const ConfigurableSettings&) const = default;
};

class PhysicsJoint {
 public:
  enum class Kind { Hinge, Configurable };
  PhysicsJoint(const PhysicsJoint&) = delete;
  PhysicsJoint& operator=(const PhysicsJoint&) = delete;
  ~PhysicsJoint();

  Kind kind() const { return kind_; }
  PhysicsBody& body() const { return *body_; }
  PhysicsBody* connectedBody() const { return connected_; }

  // Hinge: motor, spring and limits can change at any time.
  const HingeSettings& hinge() const { return hinge_; }
  void setHinge(const HingeSettings& settings);
  // Angle (degrees) from the pose at creation and angular speed (degrees per second) of the body
  // relative to the connected body about the axis.
  float angle() const;
  float velocity() const;

  const ConfigurableSettings& configurable() const { return config_; }
  void setConfigurable(const ConfigurableSettings& settings);

  // Position of the anchor in world space.
  Vector3 anchorWorld() const;
  Vector3 axisWorld() const;

 private:
  friend class PhysicsScene;
  PhysicsJoint();
  void build();
  void release();  // takes the constraint out of the world and frees it
  void applyHinge();
  void applyConfigurable();
  void preStep(float dt);

  PhysicsScene* scene_ = nullptr;
  Kind kind_ = Kind::Hinge;
  PhysicsBody* body_ = nullptr;
  PhysicsBody* connected_ = nullptr;
  HingeSettings hinge_;
  ConfigurableSettings config_;
  Vector3 connectedAnchor_{};             // resolved at creation
  std::unique_ptr<BulletConstraint> bt_;  // the constraint, once built
  // Bullet measures the hinge angle and drives its motor as A relative to B; ours are B's.
  static constexpr float angleSign_ = -1;
  bool dead_ = false;
};

}  // namespace platform
