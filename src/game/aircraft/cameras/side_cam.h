#pragma once
// A view that leaves the main camera where it is and only lends it its lens. It carries the
// orbit camera's settings, of which only the target is used.
#include "game/aircraft/cameras/orbit_cam.h"

namespace game {

class SideCam : public OrbitCam {
 public:
  void update() override;
};

}  // namespace game
