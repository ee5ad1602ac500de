#pragma once
// What the ad layer's screens repeat: showing or hiding an object the scene may leave unset, and
// playing a click sound once.
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace MxtAdSdk {

inline void showPanel(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* g = object.get()) g->setActive(shown);
}

inline void clickSound(const platform::Ref<platform::AudioSource>& source) {
  if (platform::AudioSource* s = source.get()) s->play();
}

}  // namespace MxtAdSdk
