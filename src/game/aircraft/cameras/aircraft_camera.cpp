/*
 * Switching and lens handling shared by the flight cameras. SetCameraActive() flips the flag that
 * derived cameras test in their updates and calls the matching hook. The protected helpers let a
 * derived camera pose the main camera and give it the lens settings kept on its own camera
 * component; with no camera to work on they do nothing.
 */
#include "game/aircraft/cameras/aircraft_camera.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void AircraftCamera::SetCameraActive(bool active) {
  if (CameraActive == active) return;
  // Stored before the hook runs, so a hook that reads CameraActive sees the new state.
  CameraActive = active;
  if (active) OnCameraEnabled();
  else OnCameraDisabled();
}

platform::Camera* AircraftCamera::ownCamera() const { return getComponent<platform::Camera>(); }

platform::Camera* AircraftCamera::mainCamera() const {
  platform::Camera* main = platform::Camera::main(world());
  // The own lens holder is never the main camera, even when it carries the tag.
  return main == ownCamera() ? nullptr : main;
}

void AircraftCamera::copyLens() const {
  platform::Camera* own = ownCamera();
  platform::Camera* main = mainCamera();
  // mainCamera() is also null when the lookup finds the own camera, so a lens is never copied onto
  // itself.
  if (!own || !main) return;
  main->fieldOfView = own->fieldOfView;
  main->nearClipPlane = own->nearClipPlane;
  main->farClipPlane = own->farClipPlane;
}

platform::Camera* AircraftCamera::placeMain(platform::Vector3 position, platform::Quaternion rotation) const {
  platform::Camera* main = mainCamera();
  if (main) main->transform().setPositionAndRotation(position, rotation);
  return main;
}

void AircraftCamera::disableOwnCamera() const {
  if (auto* own = ownCamera()) own->setEnabled(false);
}

platform::GameObject& AircraftCamera::rootObject() const { return hierarchyRoot(gameObject()); }

}  // namespace game

using game::AircraftCamera;
REGISTER_COMPONENT(AircraftCamera, platform::Component) {
  t.field("CameraActive", &AircraftCamera::CameraActive).operation("SetCameraActive", &AircraftCamera::SetCameraActive);
}
