#pragma once
// The stall horn: sounds while the wing on the same object is at or beyond the trigger angle of
// attack (starting only while the aircraft moves).
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
}

namespace game {

class Wing;

class StallWarner : public platform::Component {
 public:
  platform::AudioClipRef StallWarnerClip;
  float AngleOfAttackToTrigger = 12;
  platform::Ref<Wing> AttachedWing;
  platform::Ref<platform::AudioSource> StallWarnerSource;

  void start() override;
  void update() override;
};

}  // namespace game
