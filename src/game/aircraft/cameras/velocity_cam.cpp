/*
 * Lets the main camera drift in a straight line past the aircraft while looking at it.
 * Reposition() picks the start point and drift velocity, both on activation and when the timer
 * runs out; fixedUpdate() advances them and poses the main camera.
 */
#include "game/aircraft/cameras/velocity_cam.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace game {

using platform::Vector3;

void VelocityCam::start() {
  TargetAeroplane = &rootObject();
  disableOwnCamera();
}

void VelocityCam::Reposition() {
  platform::GameObject* target = TargetAeroplane.get();
  // Activation may come before start() has set the target, so the root is looked up here as well.
  if (!target) target = &rootObject();
  // StartOffset is added in world axes and does not turn with the aircraft.
  CurrentPosition = target->transform().position() + StartOffset;
  platform::Rigidbody* rb = rootRigidbody(*target);
  Vector3 v = rb ? rb->velocity() : Vector3{};
  // A velocity of (30, 5, 40) becomes (30, 0, 40), so the camera keeps its height.
  Velocity = {v.x, 0, v.z};
  CurrentTime = 0;
}

void VelocityCam::fixedUpdate() {
  platform::GameObject* target = TargetAeroplane.get();
  if (!CameraActive || !target) return;
  if (CurrentTime > ResetTimeSeconds) Reposition();
  float dt = static_cast<float>(world().time().deltaTime());
  CurrentTime += dt;
  CurrentPosition += Velocity * dt;
  placeMain(CurrentPosition, platform::Quaternion::lookRotation(target->transform().position() - CurrentPosition));
  copyLens();
}

}  // namespace game

using game::VelocityCam;
REGISTER_COMPONENT(VelocityCam, game::AircraftCamera) {
  t.field("StartOffset", &VelocityCam::StartOffset)
      .field("ResetTimeSeconds", &VelocityCam::ResetTimeSeconds)
      .field("TargetAeroplane", &VelocityCam::TargetAeroplane)
      .field("CurrentPosition", &VelocityCam::CurrentPosition)
      .field("Velocity", &VelocityCam::Velocity)
      .field("CurrentTime", &VelocityCam::CurrentTime);
}
