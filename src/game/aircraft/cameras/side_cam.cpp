/*
 * While active and with a target, gives the main camera the own lens without moving it.
 */
#include "game/aircraft/cameras/side_cam.h"

#include "platform/core/type_registry.h"

namespace game {

void SideCam::update() {
  if (!CameraActive || !TargetAeroplane) return;
  copyLens();
}

}  // namespace game

using game::SideCam;
REGISTER_COMPONENT(SideCam, game::OrbitCam) {}
