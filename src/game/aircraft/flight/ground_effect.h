#pragma once
// Raises lift and lowers drag of the wing on the same object near the ground: a probe from each
// section's centre measures the height above whatever lies on the ground layers.
#include <cstdint>

#include "game/aircraft/flight/aircraft_attachment.h"
#include "game/aircraft/flight/animation_curve.h"
#include "platform/math/vector3.h"
#include "platform/physics/backend/raycast_batch.h"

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

  // Takes the probe direction from the current pose; start() calls it.
  void prepareProbes();
  // The wing brackets its section loop with these. The box holds the probe origin of every
  // section of this step; the probes of the step then share one look at what lies within their
  // reach (see platform::RaycastBatch).
  void prepareProbes(platform::Vector3 originsMin, platform::Vector3 originsMax);
  void finishProbes() { probe_.clear(); }

  void start() override;
  // The scene the probes are cast in (found at start).
  void setPhysicsScene(const platform::PhysicsScene* scene) { scene_ = scene; }

 private:
  const platform::PhysicsScene* scene_ = nullptr;
  platform::Vector3 direction_{0, -1, 0};
  platform::RaycastBatch probe_;
};

}  // namespace game
