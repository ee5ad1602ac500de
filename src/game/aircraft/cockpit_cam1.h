#pragma once
// The cockpit view: the main camera sits at this object's pose, with a zoomable lens.
#include <string>

#include "game/aircraft/aircraft_camera.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"

namespace game {

class CockpitCam1 : public AircraftCamera {
 public:
  std::string ZoomInputAxis;
  float ZoomSpeed = 100;
  float MinFOV = 1, MaxFOV = 179;
  float LookXSpeed = 10, LookYSpeed = -10;
  platform::Quaternion startOrientation{};
  platform::Vector2 lastMousePosition{};
  float yRotation = 0, xRotation = 0;

  void start() override;
  void update() override;
};

}  // namespace game
