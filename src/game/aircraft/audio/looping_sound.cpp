/*
 * Sets the new audio source up in full before play(), so the loop begins muted and the caller only
 * has to move the volume of the returned reference.
 */
#include "game/aircraft/audio/looping_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace game {

platform::Ref<platform::AudioSource> addLoopingSound(platform::GameObject& owner, const platform::AudioClipRef& clip) {
  if (!clip) return nullptr;
  auto& s = owner.addComponent<platform::AudioSource>();
  s.playOnAwake = false;
  s.clip = clip;
  s.loop = true;
  s.volume = 0;
  s.dopplerLevel = 0;
  s.play();
  return &s;
}

}  // namespace game
