/*
 * Ties a looping wind sound to the speed of the rigidbody on the same object. start() creates the
 * sound and looks up the body; update() then turns the body's speed into a volume and a pitch, and
 * skips the work while either reference is empty.
 */
#include "game/aircraft/audio/wind_audio.h"

#include "game/aircraft/audio/looping_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace mathf = platform::mathf;

void WindAudio::start() {
  Wind = addLoopingSound(gameObject(), WindClip);
  AicraftRigdbody = getComponent<platform::Rigidbody>();
}

// With the defaults, speed 50 gives 0.25, and 300 gives 1.5, cut to 1.
float WindAudio::volumeAt(float v) const { return mathf::clamp(v / VelocityForMaxVolume * MaxVolume, 0.0f, 1.0f); }

// With the defaults, speed 50 gives 0.5 + 0.5 * 1.0 = 1.0.
float WindAudio::pitchAt(float v) const {
  return mathf::clamp(MinPitch + v / VelocityForMaxVolume * (MaxPitch - MinPitch), MinPitch, MaxPitch);
}

void WindAudio::update() {
  platform::Rigidbody* rb = AicraftRigdbody.get();
  if (!rb) return;
  float v = rb->velocity().magnitude();
  if (auto* s = Wind.get()) {
    s->volume = volumeAt(v);
    s->pitch = pitchAt(v);
  }
}

}  // namespace game

using game::WindAudio;
REGISTER_COMPONENT(WindAudio, platform::Component) {
  t.field("WindClip", &WindAudio::WindClip)
      .field("VelocityForMaxVolume", &WindAudio::VelocityForMaxVolume)
      .field("MaxVolume", &WindAudio::MaxVolume)
      .field("MinPitch", &WindAudio::MinPitch)
      .field("MaxPitch", &WindAudio::MaxPitch);
}
