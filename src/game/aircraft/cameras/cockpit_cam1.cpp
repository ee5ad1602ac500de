/*
 * While active, zooms the own lens and then puts the main camera at this object's pose with that
 * lens.
 */
#include "game/aircraft/cameras/cockpit_cam1.h"

#include "game/aircraft/cameras/zoom_lens.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void CockpitCam1::start() {
  startOrientation = transform().localRotation();
  disableOwnCamera();
}

void CockpitCam1::update() {
  if (!CameraActive) return;
  // Zooming before copyLens() gets the new field of view to the main camera in the same frame.
  if (auto* lens = ownCamera()) zoomLens(world(), *lens, ZoomInputAxis, ZoomSpeed, MinFOV, MaxFOV);
  placeMain(transform().position(), transform().rotation());
  copyLens();
}

}  // namespace game

using game::CockpitCam1;
REGISTER_COMPONENT(CockpitCam1, game::CockpitCam) {}
