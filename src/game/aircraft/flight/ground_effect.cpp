/*
 * Casts a probe from a wing section's centre and turns the measured height into lift and drag
 * multipliers through two curves. In each step the box form of prepareProbes must come first,
 * since it refreshes the shared direction and gathers what the probes can hit; the queries follow,
 * and finishProbes drops the gathered set.
 */
#include "game/aircraft/flight/ground_effect.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/backend/physics_scene.h"

namespace game {

using platform::Vector3;
namespace mathf = platform::mathf;

void GroundEffect::start() {
  RayCastAxis = RayCastAxis.normalized();
  // A scene handed over through setPhysicsScene before start is kept.
  if (!scene_) scene_ = physicsSceneOf(world());
  prepareProbes();
}

void GroundEffect::prepareProbes() { direction_ = (transform().rotation() * RayCastAxis).normalized(); }

void GroundEffect::prepareProbes(Vector3 originsMin, Vector3 originsMax) {
  prepareProbes();
  if (!scene_) return;
  // The reach of every probe: the origins' box swept along the probe direction.
  const Vector3 end = direction_ * Wingspan;
  // The direction can point down any axis, so the swept end may lie below or above the origins;
  // min and max keep the box ordered either way.
  probe_.gather(*scene_, Vector3::min(originsMin, originsMin + end), Vector3::max(originsMax, originsMax + end),
                RayCastLayers);
}

void GroundEffect::GetGroundEffectCoefficients(Vector3 pointA, Vector3 pointB, Vector3 pointC, Vector3 pointD,
                                               float& clMultiplier, float& cdMultiplier) const {
  clMultiplier = 1;
  cdMultiplier = 1;
  if (!scene_) return;
  Vector3 origin = ((pointA + pointD) * 0.5f + (pointB + pointC) * 0.5f) * 0.5f;
  float rootChord = (pointA - pointD).magnitude();
  float tipChord = (pointB - pointC).magnitude();
  const Vector3 direction = direction_;
  platform::PhysicsRayHit hit;
  // The ground is solid: trigger zones do not lift a wing.
  if (!probe_.cast(*scene_, origin, direction, Wingspan, RayCastLayers, hit)) return;
  // How squarely the probe meets the surface: 1 for flat ground straight ahead of it, 0 for a
  // surface seen edge-on or from behind.
  float k = mathf::clamp(-Vector3::dot(direction, hit.normal), 0.0f, 1.0f);
  float meanChord = (rootChord + tipChord) / 2;
  // Runs from 0 at the ground to 1 out of its influence: at k = 1, a height of 1 over a mean chord
  // of 2 gives 0.5. A smaller k pulls the result toward 1, and a zero chord counts as out of
  // reach.
  float clParam = 1 - k * (1 - mathf::clamp(meanChord > 0 ? hit.distance / meanChord : 1.0f, 0.0f, 1.0f));
  float cdParam = 1 - k * (1 - mathf::clamp(Wingspan > 0 ? hit.distance / Wingspan : 1.0f, 0.0f, 1.0f));
  clMultiplier = CLHeightVsChord.Evaluate(clParam);
  cdMultiplier = CDHeightVsSpan.Evaluate(cdParam);
}

}  // namespace game

using game::GroundEffect;
REGISTER_COMPONENT(GroundEffect, game::AircraftAttachment) {
  t.field("CLHeightVsChord", &GroundEffect::CLHeightVsChord)
      .field("CDHeightVsSpan", &GroundEffect::CDHeightVsSpan)
      .field("RayCastAxis", &GroundEffect::RayCastAxis)
      .field("RayCastLayers", &GroundEffect::RayCastLayers)
      .field("Wingspan", &GroundEffect::Wingspan);
}
