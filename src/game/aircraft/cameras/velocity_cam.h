#pragma once
// A fly-by view: placed ahead of and beside the aircraft, it drifts with the aircraft's initial
// horizontal velocity and looks at it, re-placing itself every ResetTimeSeconds.
#include "game/aircraft/cameras/aircraft_camera.h"
#include "platform/math/vector3.h"

namespace game {

class VelocityCam : public AircraftCamera {
 public:
  platform::Vector3 StartOffset{10, 10, 20};
  float ResetTimeSeconds = 15;
  platform::Ref<platform::GameObject> TargetAeroplane;
  platform::Vector3 CurrentPosition{};
  platform::Vector3 Velocity{};
  float CurrentTime = 0;

  void Reposition();
  void OnCameraEnabled() override { Reposition(); }
  void start() override;
  void fixedUpdate() override;
};

}  // namespace game
