#pragma once
// A wheel collider on a body: a ray-cast suspension with a spring and damper, a spinning wheel
// driven by motor and brake torque, steering, and tyre friction along and across the wheel.
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class PhysicsBody;
class PhysicsCollider;
class PhysicsScene;

// Tyre friction by slip (m/s of sliding at the contact): rises to the extremum, falls to the
// asymptote; the value times stiffness times the wheel's load is the largest tyre force.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f, extremumValue = 1.0f;
  float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
  float stiffness = 1.0f;
  float evaluate(float slip) const;
};

struct WheelSettings {
  Vector3 center{};  // top of the suspension, in the body's object frame
  float radius = 0.5f;
  float mass = 20.0f;
  float suspensionDistance = 0.3f;  // how far the wheel can drop below center
  float wheelDampingRate = 0.25f;
  // Where the wheel's forces act: this far above the contact point (0: at the contact).
  float forceAppPointDistance = 0.0f;
  float spring = 35000.0f;  // N per metre of compression
  float damper = 4500.0f;   // N per m/s of compression speed
  // Where the suspension rests under the body's weight: 0 fully compressed, 1 fully extended.
  float targetPosition = 0.5f;
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
};

struct WheelGroundHit {
  Vector3 point{}, normal{};
  Vector3 forwardDir{}, sidewaysDir{};
  float force = 0;  // suspension force along the body's up axis (N)
  float forwardSlip = 0, sidewaysSlip = 0;
  PhysicsCollider* collider = nullptr;
};

class PhysicsWheel {
 public:
  PhysicsWheel(const PhysicsWheel&) = delete;
  PhysicsWheel& operator=(const PhysicsWheel&) = delete;
  ~PhysicsWheel();

  PhysicsBody& body() const { return *body_; }
  void* user() const { return user_; }
  void setUser(void* user) { user_ = user; }
  const WheelSettings& settings() const { return settings_; }
  void setSettings(const WheelSettings& s) { settings_ = s; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  float motorTorque = 0;  // N m, positive drives forward
  float brakeTorque = 0;  // N m, >= 0
  float steerAngle = 0;   // degrees about the body's up axis, positive turns right

  float rpm() const;
  float angularVelocity() const { return omega_; }  // rad/s about the axle, positive rolling forward
  bool isGrounded() const { return grounded_; }
  // False when the wheel is in the air.
  bool getGroundHit(WheelGroundHit& hit) const;
  // The wheel's centre and rotation (steering and spin) in world space.
  void getWorldPose(Vector3& position, Quaternion& rotation) const;
  float suspensionExtension() const { return extension_; }

 private:
  friend class PhysicsScene;
  PhysicsWheel() = default;
  void update(float dt, float gravity, int wheelsOnBody);

  PhysicsScene* scene_ = nullptr;
  PhysicsBody* body_ = nullptr;
  void* user_ = nullptr;
  WheelSettings settings_;
  int layer_ = 0;
  bool enabled_ = true;
  bool dead_ = false;
  bool grounded_ = false;
  WheelGroundHit hit_;
  float omega_ = 0;
  float spinAngle_ = 0;  // degrees
  float extension_ = 0;  // centre below `center`, metres
};

}  // namespace platform
