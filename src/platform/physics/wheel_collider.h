#pragma once
// A wheel on the rigid body above it: a suspension ray from the wheel's object (plus center)
// along the body's down axis, motor and brake torque, steering and tyre friction.
#include "platform/physics/backend/physics_joint.h"
#include "platform/physics/backend/physics_wheel.h"
#include "platform/physics/collider.h"

namespace platform {

struct WheelHit {
  Vector3 point{}, normal{}, forwardDir{}, sidewaysDir{};
  float force = 0, forwardSlip = 0, sidewaysSlip = 0;
  Collider* collider = nullptr;
};

class WheelCollider : public Collider {
 public:
  Vector3 center{};
  float radius = 0.5f;
  float mass = 20;
  float suspensionDistance = 0.3f;
  float wheelDampingRate = 0.25f;
  float forceAppPointDistance = 0;
  JointSpring suspensionSpring{35000, 4500, 0.5f};
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0;
  float brakeTorque = 0;
  float steerAngle = 0;

  float rpm() const;
  bool isGrounded() const;
  bool getGroundHit(WheelHit& hit) const;
  void getWorldPose(Vector3& position, Quaternion& rotation) const;

  ColliderShape shape() const override { return ColliderShape::sphere(radius > 0 ? radius : 0.01f); }
  bool hasShape() const override { return false; }
  PhysicsWheel* wheel() const { return wheel_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  ~WheelCollider() override;

 private:
  friend class Physics;
  PhysicsWheel* wheel_ = nullptr;
  Rigidbody* builtFor_ = nullptr;
};

}  // namespace platform
