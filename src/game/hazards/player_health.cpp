/*
 * update polls currentHealth, which other components lower directly, and refreshes the bar before
 * looking for death. awake arms `explode`; the first update that finds health at or below 0 plays
 * the effects, disarms it and sets playerDead, so they run once.
 */
#include "game/hazards/player_health.h"

#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace game {

void PlayerHealth::awake() {
  // Whatever value the registered field held, health starts full.
  currentHealth = maxHealth;
  explode = true;
  playerDead = false;
  audioSource = getComponent<platform::AudioSource>();
}

void PlayerHealth::update() {
  // Health 45 gives a fill of 0.45, whatever maxHealth is.
  if (platform::Image* bar = healthProgress.get()) bar->fillAmount = currentHealth / 100.0f;
  if (currentHealth > 0 || !explode) return;
  if (platform::AudioSource* source = audioSource.get(); source && deathSound) source->playOneShot(deathSound);
  if (particles) world().instantiate(particles, transform().position(), transform().rotation());
  // Health raised again later does not rearm this; awake does.
  explode = false;
  playerDead = true;
}

}  // namespace game

using game::PlayerHealth;
REGISTER_COMPONENT(PlayerHealth, platform::Component) {
  t.field("maxHealth", &PlayerHealth::maxHealth)
      .field("currentHealth", &PlayerHealth::currentHealth)
      .field("healthProgress", &PlayerHealth::healthProgress)
      .field("audioSource", &PlayerHealth::audioSource)
      .field("deathSound", &PlayerHealth::deathSound)
      .field("particles", &PlayerHealth::particles)
      .field("explode", &PlayerHealth::explode)
      .field("playerDead", &PlayerHealth::playerDead);
}
