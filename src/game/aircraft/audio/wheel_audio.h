#pragma once
// The rolling sound of the wheel collider on the same object: louder with wheel RPM while the
// wheel is down and touching the ground.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class WheelCollider;
}  // namespace platform

namespace game {

class WheelAudio : public platform::Component {
 public:
  platform::AudioClipRef WheelRollClip;
  float RPMForMaxVolume = 1000;
  float MaxVolume = 0.25f;
  platform::Ref<platform::AudioSource> WheelRoll;
  platform::Ref<platform::WheelCollider> Wheel;

  // Volume at `rpm` of a grounded, enabled wheel.
  float volumeAt(float rpm) const;

  void start() override;
  void update() override;
};

}  // namespace game
