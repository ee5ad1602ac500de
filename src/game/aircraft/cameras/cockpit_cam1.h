#pragma once
// The cockpit view: the main camera sits at this object's pose, with a zoomable lens. Its
// settings (and their scene fields) are those of CockpitCam.
#include "game/aircraft/cameras/cockpit_cam.h"

namespace game {

class CockpitCam1 : public CockpitCam {
 public:
  void start() override;
  void update() override;
};

}  // namespace game
