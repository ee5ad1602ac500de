#pragma once
// A chase view: behind the aircraft (by CameraAngle about world up from its flattened heading)
// at a distance and a height, looking at it.
#include "game/aircraft/cameras/aircraft_camera.h"
#include "platform/math/vector2.h"

namespace game {

class OrbitCam : public AircraftCamera {
 public:
  float CameraZOffset = 10;
  float CameraYOffset = 2;
  float CameraAngle = 180;
  platform::Ref<platform::GameObject> TargetAeroplane;
  bool FirstClick = false;
  platform::Vector2 MouseStart{};

  void start() override;
  void update() override;
};

}  // namespace game
