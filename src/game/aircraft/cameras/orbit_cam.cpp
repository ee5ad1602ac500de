/*
 * While active, places the main camera around the aircraft root each update, aims it at the root
 * and lends it the own lens. start() has to find the root first, since update() does nothing
 * without a target.
 */
#include "game/aircraft/cameras/orbit_cam.h"

#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using platform::Vector3;

void OrbitCam::start() {
  TargetAeroplane = &rootObject();
  disableOwnCamera();
}

void OrbitCam::update() {
  platform::GameObject* target = TargetAeroplane.get();
  if (!CameraActive || !target) return;
  const platform::Transform& t = target->transform();
  Vector3 forward = t.forward();
  // Dropping y keeps the orbit level in a climb; normalizing keeps the distance at CameraZOffset.
  Vector3 flat = Vector3{forward.x, 0, forward.z}.normalized();
  Vector3 d = platform::Quaternion::angleAxis(CameraAngle, Vector3::up()) * flat;
  // With the defaults and a heading of (0, 0, 1), d is (0, 0, -1) and the camera sits at the
  // target plus (0, 2, -10).
  Vector3 position = t.position() + d * CameraZOffset + Vector3::up() * CameraYOffset;
  placeMain(position, platform::Quaternion::lookRotation(t.position() - position));
  copyLens();
}

}  // namespace game

using game::OrbitCam;
REGISTER_COMPONENT(OrbitCam, game::AircraftCamera) {
  t.field("CameraZOffset", &OrbitCam::CameraZOffset)
      .field("CameraYOffset", &OrbitCam::CameraYOffset)
      .field("CameraAngle", &OrbitCam::CameraAngle)
      .field("TargetAeroplane", &OrbitCam::TargetAeroplane)
      .field("FirstClick", &OrbitCam::FirstClick)
      .field("MouseStart", &OrbitCam::MouseStart);
}
