/*
 * Starts the loop once and afterwards changes only its volume, so the clip does not begin again
 * each time the wheel touches down.
 */
#include "game/aircraft/audio/wheel_audio.h"

#include "game/aircraft/audio/looping_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/math/mathf.h"
#include "platform/physics/wheel_collider.h"

namespace game {

void WheelAudio::start() {
  WheelRoll = addLoopingSound(gameObject(), WheelRollClip);
  Wheel = getComponent<platform::WheelCollider>();
}

float WheelAudio::volumeAt(float rpm) const {
  // With the default fields 500 rpm gives 500 / 1000 * 0.25 = 0.125.
  return platform::mathf::clamp(rpm / RPMForMaxVolume * MaxVolume, 0.0f, 1.0f);
}

void WheelAudio::update() {
  platform::WheelCollider* wheel = Wheel.get();
  if (!wheel) return;
  bool rolling = wheel->isActiveAndEnabled() && wheel->isGrounded();
  // WheelRoll is null when no clip was set, so it is tested before use.
  if (auto* s = WheelRoll.get()) s->volume = rolling ? volumeAt(wheel->rpm()) : 0.0f;
}

}  // namespace game

using game::WheelAudio;
REGISTER_COMPONENT(WheelAudio, platform::Component) {
  t.field("WheelRollClip", &WheelAudio::WheelRollClip)
      .field("RPMForMaxVolume", &WheelAudio::RPMForMaxVolume)
      .field("MaxVolume", &WheelAudio::MaxVolume);
}
