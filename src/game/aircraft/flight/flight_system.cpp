/*
 * Control calls change roll, pitch, yaw and the speeds, and fixedUpdate turns them into a rotation
 * of the transform and a velocity of the rigid body. mainRot holds the orientation being steered
 * to; the transform eases toward it. AxisControl moves roll and pitch toward the stick, and they
 * keep their value between calls, while yaw adds up in TurnControl and fades in the physics step.
 * Forward speed is the sum of Speed and MoveSpeed, and MoveSpeed drifts back toward Speed.
 */
#include "game/aircraft/flight/flight_system.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;
namespace mathf = platform::mathf;

float FlightSystem::frameTime() const { return static_cast<float>(world().time().deltaTime()); }

void FlightSystem::start() {
  // Steering starts from the placed pose; otherwise the first steps would turn the body toward
  // mainRot's default.
  mainRot = transform().rotation();
  if (auto* rb = getComponent<platform::Rigidbody>()) {
    rb->mass = Mess;
    rb->setMass(Mess);
  }
  // The two speeds add, so a Speed of 50 starts the flight at 100.
  MoveSpeed = Speed;
}

void FlightSystem::AxisControl(platform::Vector2 axis) {
  // This overwrites the pitch limit itself, so it stays changed after SimpleControl is switched
  // off.
  if (SimpleControl) LimitAxisControl.y = LimitAxisControl.x;
  float dt = frameTime();
  // The stick is clamped before scaling: with the default limit 2 and SpeedRoll 3, an input of 5
  // aims at 6, and a frame of 0.02 s takes roll from 0 to 0.12. Centring needs further calls with
  // a zero axis.
  roll = mathf::lerp(roll, mathf::clamp(axis.x, -LimitAxisControl.x, LimitAxisControl.x) * SpeedRoll, dt);
  pitch = mathf::lerp(pitch, mathf::clamp(axis.y, -LimitAxisControl.y, LimitAxisControl.y) * SpeedPitch, dt);
}

void FlightSystem::TurnControl(float turn) { yaw += frameTime() * turn * SpeedYaw; }

// The size of a positive delta does not change the acceleration; it is only kept in speedDelta.
// Negative values count as zero and leave MoveSpeed alone.
void FlightSystem::SpeedUp(float delta) {
  float d = mathf::max(delta, 0.0f);
  if (d > 0) MoveSpeed = mathf::lerp(MoveSpeed, SpeedMax, frameTime() * AccelerationSpeed);
  speedDelta = d;
}

// Changes Speed, the value MoveSpeed settles back to, so the effect lasts, unlike that of SpeedUp.
void FlightSystem::MaxSpeed() { Speed = mathf::lerp(Speed, SpeedMax, Smoothtime * frameTime() / 10); }
void FlightSystem::MinSpeed() { Speed = mathf::lerp(Speed, SpeedMin, Smoothtime * frameTime() / 10); }
// Ten times the rate of MinSpeed: with Smoothtime 0.5 and a frame of 0.02 s it covers 0.01 of the
// gap instead of 0.001.
void FlightSystem::MinSpeed2() { Speed = mathf::lerp(Speed, SpeedMin, Smoothtime * frameTime()); }

void FlightSystem::fixedUpdate() {
  auto* rb = getComponent<platform::Rigidbody>();
  if (!rb) return;
  float dt = frameTime();
  platform::Transform& t = transform();
  if (!AutoPilot) {
    // Multiplying on the right turns about mainRot's own axes, so pitch stays nose-relative in a
    // bank.
    mainRot = mainRot * Quaternion::euler(pitch, yaw, -roll);
    if (SimpleControl) {
      Vector3 e = mainRot.eulerAngles();
      if (FixedX) e.x = 1;
      if (FixedY) e.y = 1;
      if (FixedZ) e.z = 1;
      // Easing toward the angles with the fixed axes replaced avoids a snap; with no axis fixed
      // the target is mainRot's own orientation.
      mainRot = Quaternion::lerp(mainRot, Quaternion::euler(e), dt * 2);
    }
    // With the default RotationSpeed of 50, a step of 0.02 s gives a weight of 1, which reaches
    // mainRot at once. An autopilot without FollowTarget skips both branches and holds its
    // heading.
    t.setRotation(Quaternion::lerp(t.rotation(), mainRot, dt * RotationSpeed));
  } else if (FollowTarget) {
    // Two fields differ only in their first letter: PositionTarget is the requested point,
    // positionTarget the smoothed one that is steered to.
    positionTarget = Vector3::lerp(positionTarget, PositionTarget, dt * DampingTarget);
    Vector3 d = t.inverseTransformPoint(positionTarget).normalized();
    mainRot = Quaternion::lookRotation(positionTarget - t.position());
    t.setRotation(Quaternion::lerp(t.rotation(), mainRot, dt * RotationSpeed * 0.01f));
    // Banks and pitches by where the target lay before this step's turn: directly to the right
    // (d.x = 1) adds a roll of -10, directly above (d.y = 1) a pitch of -2.
    t.setRotation(t.rotation() * Quaternion::euler(d.y * -2, 0, d.x * -10));
  }
  Vector3 v = (t.rotation() * Vector3::forward()) * (Speed + MoveSpeed);
  // Direct mode replaces the velocity each step, discarding what other forces did to it; the other
  // mode blends and keeps part of it.
  if (DirectVelocity) rb->setVelocity(v);
  else rb->setVelocity(Vector3::lerp(rb->velocity(), v, dt * DampingVelocity));
  yaw = mathf::lerp(yaw, 0, dt);
  MoveSpeed = mathf::lerp(MoveSpeed, Speed, dt);
}

}  // namespace game

using game::FlightSystem;
// SpeedUp is overloaded, so the cast is needed to select the version that takes a float.
REGISTER_COMPONENT(FlightSystem, platform::Component) {
  t.field("AccelerationSpeed", &FlightSystem::AccelerationSpeed)
      .field("Speed", &FlightSystem::Speed)
      .field("SpeedMax", &FlightSystem::SpeedMax)
      .field("SpeedMin", &FlightSystem::SpeedMin)
      .field("RotationSpeed", &FlightSystem::RotationSpeed)
      .field("SpeedTakeoff", &FlightSystem::SpeedTakeoff)
      .field("SpeedPitch", &FlightSystem::SpeedPitch)
      .field("SpeedRoll", &FlightSystem::SpeedRoll)
      .field("SpeedYaw", &FlightSystem::SpeedYaw)
      .field("DampingTarget", &FlightSystem::DampingTarget)
      .field("AutoPilot", &FlightSystem::AutoPilot)
      .field("MoveSpeed", &FlightSystem::MoveSpeed)
      .field("VelocitySpeed", &FlightSystem::VelocitySpeed)
      .field("Smoothtime", &FlightSystem::Smoothtime)
      .field("SimpleControl", &FlightSystem::SimpleControl)
      .field("FollowTarget", &FlightSystem::FollowTarget)
      .field("PositionTarget", &FlightSystem::PositionTarget)
      .field("positionTarget", &FlightSystem::positionTarget)
      .field("mainRot", &FlightSystem::mainRot)
      .field("roll", &FlightSystem::roll)
      .field("pitch", &FlightSystem::pitch)
      .field("yaw", &FlightSystem::yaw)
      .field("LimitAxisControl", &FlightSystem::LimitAxisControl)
      .field("FixedX", &FlightSystem::FixedX)
      .field("FixedY", &FlightSystem::FixedY)
      .field("FixedZ", &FlightSystem::FixedZ)
      .field("Mess", &FlightSystem::Mess)
      .field("DirectVelocity", &FlightSystem::DirectVelocity)
      .field("DampingVelocity", &FlightSystem::DampingVelocity)
      .field("gravityVelocity", &FlightSystem::gravityVelocity)
      .field("normalFlySpeed", &FlightSystem::normalFlySpeed)
      .field("speedDelta", &FlightSystem::speedDelta)
      .operation("TurnControl", &FlightSystem::TurnControl)
      .operation("SpeedUp", static_cast<void (FlightSystem::*)(float)>(&FlightSystem::SpeedUp))
      .operation("MaxSpeed", &FlightSystem::MaxSpeed)
      .operation("MinSpeed", &FlightSystem::MinSpeed)
      .operation("MinSpeed2", &FlightSystem::MinSpeed2);
}
