#pragma once
// The base of the flight cameras. One at a time is active and drives the scene's main camera;
// each flight camera object carries a camera component that holds its lens settings.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Camera;
}

namespace game {

class AircraftCamera : public platform::Component {
 public:
  bool CameraActive = false;

  // Calls OnCameraEnabled / OnCameraDisabled only when the state changes.
  void SetCameraActive(bool active);
  virtual void OnCameraEnabled() {}
  virtual void OnCameraDisabled() {}

 protected:
  // The camera component on this object (its lens), and the scene's main camera.
  platform::Camera* ownCamera() const;
  platform::Camera* mainCamera() const;
  // Copies field of view and clip planes of the own camera onto the main camera.
  void copyLens() const;
  // Places the main camera; returns it (null when there is none).
  platform::Camera* placeMain(platform::Vector3 position, platform::Quaternion rotation) const;
  // Disables the own camera so that only the main camera renders.
  void disableOwnCamera() const;
  // The aircraft root (TargetAeroplane).
  platform::GameObject& rootObject() const;
};

}  // namespace game
