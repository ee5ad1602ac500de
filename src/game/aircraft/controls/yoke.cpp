/*
 * Poses the column each frame from two separate inputs, one sliding it and one turning it, both
 * measured from the local pose captured at start.
 */
#include "game/aircraft/controls/yoke.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void Yoke::start() {
  InitialPosition = transform().localPosition();
  InitialRotation = transform().localRotation();
  PitchAxis = PitchAxis.normalized();
  RollAxis = RollAxis.normalized();
}

void Yoke::update() {
  // While not controllable, the column keeps its last pose and does not return to rest.
  if (!Controllable) return;
  float pitch = PitchController.GetAxisInput(world());
  float roll = RollController.GetAxisInput(world());
  // Starting from the initial pose, not the current one, keeps deflection from building up over
  // frames: pitch 0.5 gives 0.3 of the default 0.6.
  transform().setLocalPosition(InitialPosition + PitchAxis * (pitch * MaxPitchTranslationMeters));
  transform().setLocalRotation(InitialRotation *
                               platform::Quaternion::angleAxis(roll * MaxRollDeflectionDegrees, RollAxis));
}

}  // namespace game

using game::Yoke;
REGISTER_COMPONENT(Yoke, game::AircraftAttachment) {
  t.field("MaxPitchTranslationMeters", &Yoke::MaxPitchTranslationMeters)
      .field("MaxRollDeflectionDegrees", &Yoke::MaxRollDeflectionDegrees)
      .field("PitchAxis", &Yoke::PitchAxis)
      .field("RollAxis", &Yoke::RollAxis)
      .field("PitchController", &Yoke::PitchController)
      .field("RollController", &Yoke::RollController)
      .field("InitialPosition", &Yoke::InitialPosition)
      .field("InitialRotation", &Yoke::InitialRotation);
}
