#pragma once
// The wind sound of the aircraft root: volume and pitch rise with the body's speed.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace game {

class WindAudio : public platform::Component {
 public:
  platform::AudioClipRef WindClip;
  float VelocityForMaxVolume = 100;
  float MaxVolume = 0.5f;
  float MinPitch = 0.5f, MaxPitch = 1.5f;
  platform::Ref<platform::AudioSource> Wind;
  platform::Ref<platform::Rigidbody> AicraftRigdbody;

  float volumeAt(float speed) const;
  float pitchAt(float speed) const;

  void start() override;
  void update() override;
};

}  // namespace game
