#pragma once
// The control column: slides along its pitch axis with the pitch input and turns about its roll
// axis with the roll input, from its initial pose.
#include "game/aircraft/controls/input_controller.h"
#include "game/aircraft/flight/aircraft_attachment.h"
#include "platform/math/quaternion.h"

namespace game {

class Yoke : public AircraftAttachment {
 public:
  float MaxPitchTranslationMeters = 0.6f;
  float MaxRollDeflectionDegrees = 60;
  platform::Vector3 PitchAxis{0, 0, 1};
  platform::Vector3 RollAxis{0, 0, 1};
  InputController PitchController;
  InputController RollController;
  platform::Vector3 InitialPosition{};
  platform::Quaternion InitialRotation{};

  void start() override;
  void update() override;
};

}  // namespace game
