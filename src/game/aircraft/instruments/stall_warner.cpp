/*
 * Polls the wing's angle of attack each frame and starts or stops a looping source. start() adds
 * that source only when a clip is set, so without one, and with no source assigned, update() has
 * no horn to drive.
 */
#include "game/aircraft/instruments/stall_warner.h"

#include "game/aircraft/flight/aircraft_body.h"
#include "game/aircraft/flight/wing.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/physics/rigidbody.h"

namespace game {

void StallWarner::start() {
  AttachedWing = getComponent<Wing>();
  if (StallWarnerClip) {
    auto& s = gameObject().addComponent<platform::AudioSource>();
    s.playOnAwake = false;
    s.clip = StallWarnerClip;
    s.loop = true;
    s.volume = 10;
    s.dopplerLevel = 0;
    StallWarnerSource = &s;
  }
}

void StallWarner::update() {
  Wing* wing = AttachedWing.get();
  if (!wing) return;
  platform::AudioSource* horn = StallWarnerSource.get();
  if (wing->AngleOfAttack >= AngleOfAttackToTrigger) {
    platform::Rigidbody* rb = rootRigidbody(gameObject());
    // Speed is tested only for starting: a horn already sounding goes on at a standstill until the
    // angle falls below the trigger.
    if (horn && !horn->isPlaying() && rb && rb->velocity().magnitude() > 0.1f) horn->play();
  } else if (horn && horn->isPlaying()) {
    horn->stop();
  }
}

}  // namespace game

using game::StallWarner;
REGISTER_COMPONENT(StallWarner, platform::Component) {
  t.field("StallWarnerClip", &StallWarner::StallWarnerClip)
      .field("AngleOfAttackToTrigger", &StallWarner::AngleOfAttackToTrigger)
      .field("AttachedWing", &StallWarner::AttachedWing)
      .field("StallWarnerSource", &StallWarner::StallWarnerSource);
}
