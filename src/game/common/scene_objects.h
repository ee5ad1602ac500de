#pragma once
// Small steps every screen repeats: showing or hiding an object the scene may leave unset, and
// playing a click sound once.
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace game {

inline void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* g = object.get()) g->setActive(shown);
}

inline void playOnce(const platform::Ref<platform::AudioSource>& source) {
  if (platform::AudioSource* s = source.get()) s->play();
}

// The component of type T on the active object tagged `tag`, or null.
template <class T>
T* componentOnTagged(platform::World& world, std::string_view tag) {
  platform::GameObject* g = world.findWithTag(tag);
  return g ? g->getComponent<T>() : nullptr;
}

}  // namespace game
