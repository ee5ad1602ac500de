#pragma once
// A silent looping sound player started at once, for sounds whose volume follows the aircraft.
#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace game {

// Null without a clip.
platform::Ref<platform::AudioSource> addLoopingSound(platform::GameObject& owner, const platform::AudioClipRef& clip);

}  // namespace game
