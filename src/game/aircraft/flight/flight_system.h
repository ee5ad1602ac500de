#pragma once
// The arcade flight controller: each physics step it turns the accumulated roll, pitch and yaw
// increments into a target orientation, eases the body's rotation toward it and sends the body
// along its nose at Speed + MoveSpeed. An autopilot steers computer-flown planes to a point.
#include "platform/core/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"

namespace game {

class FlightSystem : public platform::Component {
 public:
  float AccelerationSpeed = 0.5f;
  float Speed = 50;
  float SpeedMax = 60;
  float SpeedMin = 0;
  float RotationSpeed = 50;
  float SpeedTakeoff = 40;
  float SpeedPitch = 2;
  float SpeedRoll = 3;
  float SpeedYaw = 1;
  float DampingTarget = 10;
  bool AutoPilot = false;
  float MoveSpeed = 10;
  float VelocitySpeed = 0;
  float Smoothtime = 0.5f;
  bool SimpleControl = false;
  bool FollowTarget = false;
  platform::Vector3 PositionTarget{};
  platform::Vector3 positionTarget{};
  platform::Quaternion mainRot{};
  float roll = 0, pitch = 0, yaw = 0;
  platform::Vector2 LimitAxisControl{2, 1};
  bool FixedX = false, FixedY = false, FixedZ = false;
  float Mess = 30;
  bool DirectVelocity = true;
  float DampingVelocity = 5;
  float gravityVelocity = 0, normalFlySpeed = 0, speedDelta = 0;

  void AxisControl(platform::Vector2 axis);
  void TurnControl(float turn);
  void SpeedUp(float delta);
  void SpeedUp() { SpeedUp(1); }
  void MaxSpeed();
  void MinSpeed();
  void MinSpeed2();

  void start() override;
  void fixedUpdate() override;

 private:
  float frameTime() const;
};

}  // namespace game
