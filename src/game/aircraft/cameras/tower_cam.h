#pragma once
// A camera fixed in the world where it stood at start, turning to follow the aircraft, with a
// zoomable lens.
#include <string>

#include "game/aircraft/cameras/aircraft_camera.h"
#include "platform/math/vector3.h"

namespace game {

class TowerCam : public AircraftCamera {
 public:
  std::string ZoomInputAxis;
  float ZoomSpeed = 100;
  float MinFOV = 1, MaxFOV = 179;
  platform::Ref<platform::GameObject> TargetAeroplane;
  platform::Vector3 IntitialWorldPosition{};

  void start() override;
  void update() override;
};

}  // namespace game
