#pragma once
// The retractable landing gear on the aircraft root: each press of the gear button toggles it,
// switching the wheels and the body's drag at once and playing the gear animation (reversed
// from where it stands when the previous one has not finished).
#include <string>
#include <vector>

#include "game/aircraft/controls/input_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class WheelCollider;
}  // namespace platform

namespace game {

class LandingGear : public platform::Component {
 public:
  platform::AudioClipRef ToggleLandingGearClip;
  platform::Ref<platform::GameObject> ToggleLandingGearAnimationObject;
  std::string ToggleLandingGearAnimationName;
  float GearDownDrag = 5.05f;
  float GearUpDrag = 5.04f;
  InputController LandingGearController;
  std::vector<platform::Ref<platform::WheelCollider>> AircraftWheels;
  platform::Ref<platform::AudioSource> ToggleLandingGear;
  bool GearDown = true;
  bool CycleFinished = false;

  void start() override;
  void update() override;
};

}  // namespace game
