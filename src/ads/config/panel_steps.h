#pragma once
// What the ad layer's screens repeat: showing or hiding an object the scene may leave unset,
// playing a click sound once, and the picture element of a panel.
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

inline void showPanel(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* g = object.get()) g->setActive(shown);
}

// The image component of `panel`; none when the panel or its image is missing.
inline platform::Ref<platform::Image> imageOf(const platform::Ref<platform::GameObject>& panel) {
  platform::GameObject* g = panel.get();
  return platform::Ref<platform::Image>(g ? g->getComponent<platform::Image>() : nullptr);
}

inline void clickSound(const platform::Ref<platform::AudioSource>& source) {
  if (platform::AudioSource* s = source.get()) s->play();
}

}  // namespace MxtAdSdk
