#pragma once
// The on-foot player's health bar and death: the bar shows health on a fixed scale of 100; at
// 0 the death sound plays once and the effect appears where the player stood.
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/prefab.h"

namespace platform {
class AudioSource;
class Image;
}  // namespace platform

namespace game {

class PlayerHealth : public platform::Component {
 public:
  float maxHealth = 100;
  float currentHealth = 0;
  platform::Ref<platform::Image> healthProgress;
  platform::Ref<platform::AudioSource> audioSource;
  platform::AudioClipRef deathSound;
  platform::PrefabRef particles;
  bool explode = false;
  bool playerDead = false;

  void awake() override;
  void update() override;
};

}  // namespace game
