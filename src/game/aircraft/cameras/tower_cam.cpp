/*
 * Watches the aircraft root from the spot where this object stood at start(). While active,
 * update() restores that spot, turns towards the target, zooms the own lens, and hands pose and
 * lens to the main camera.
 */
#include "game/aircraft/cameras/tower_cam.h"

#include "game/aircraft/cameras/zoom_lens.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void TowerCam::start() {
  TargetAeroplane = &rootObject();
  IntitialWorldPosition = transform().position();
}

void TowerCam::update() {
  platform::GameObject* target = TargetAeroplane.get();
  if (!CameraActive || !target) return;
  // Restored each frame because a moving parent, such as the aircraft root, carries this object
  // along. It must precede lookAt(), which aims from the current position.
  transform().setPosition(IntitialWorldPosition);
  transform().lookAt(target->transform().position(), platform::Vector3::up());
  if (auto* lens = ownCamera()) zoomLens(world(), *lens, ZoomInputAxis, ZoomSpeed, MinFOV, MaxFOV);
  placeMain(transform().position(), transform().rotation());
  copyLens();
}

}  // namespace game

using game::TowerCam;
REGISTER_COMPONENT(TowerCam, game::AircraftCamera) {
  t.field("ZoomInputAxis", &TowerCam::ZoomInputAxis)
      .field("ZoomSpeed", &TowerCam::ZoomSpeed)
      .field("MinFOV", &TowerCam::MinFOV)
      .field("MaxFOV", &TowerCam::MaxFOV)
      .field("TargetAeroplane", &TowerCam::TargetAeroplane)
      .field("IntitialWorldPosition", &TowerCam::IntitialWorldPosition);
}
