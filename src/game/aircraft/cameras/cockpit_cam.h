#pragma once
// The cockpit view's lens and look settings. On its own it is an older cockpit view kept for
// scenes that carry it: it never moves or configures the main camera. CockpitCam1, the cockpit
// view that drives the main camera, takes its settings from here.
#include <string>

#include "game/aircraft/cameras/aircraft_camera.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"

namespace game {

class CockpitCam : public AircraftCamera {
 public:
  std::string ZoomInputAxis;
  float ZoomSpeed = 100;
  float MinFOV = 1, MaxFOV = 179;
  float LookXSpeed = 10, LookYSpeed = -10;
  platform::Quaternion startOrientation{};
  platform::Vector2 lastMousePosition{};
  float yRotation = 0, xRotation = 0;
};

}  // namespace game
