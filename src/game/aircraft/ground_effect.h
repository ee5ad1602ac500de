#pragma once
// Raises lift and lowers drag of the wing on the same object near the ground: a probe from each
// section's centre measures the height above whatever lies on the ground layers.
#include <cstdint>

#include "game/aircraft/aircraft_attachment.h"
#include "game/aircraft/animation_curve.h"
#include "platform/math/vector3.h"

namespace platform {
class PhysicsScene;
}

namespace game {

class GroundEffect : public AircraftAttachment {
 public:
  AnimationCurve CLHeightVsChord;  // lift multiplier by height / mean chord
  AnimationCurve CDHeightVsSpan;   // drag multiplier by height / wingspan
  platform::Vector3 RayCastAxis{0, -1, 0};
  uint32_t RayCastLayers = 1;
  float Wingspan = 10;

  // Both multipliers are 1 without a ground hit.
  void GetGroundEffectCoefficients(platform::Vector3 pointA, platform::Vector3 pointB, platform::Vector3 pointC,
                                   platform::Vector3 pointD, float& clMultiplier, float& cdMultiplier) const;

  // Takes the probe direction from the current pose; the wing calls this once per step before
  // its sections.
  void prepareProbes();

  void start() override;
  // The scene the probes are cast in (found at start).
  void setPhysicsScene(const platform::PhysicsScene* scene) { scene_ = scene; }

 private:
  const platform::PhysicsScene* scene_ = nullptr;
  platform::Vector3 direction_{0, -1, 0};
};

}  // namespace game
