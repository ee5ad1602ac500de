/*
 * Turns elapsed frame time into volleys and settles hits by distance alone: the bullets it
 * instantiates are not consulted for the damage dealt here. update calls volley, which lowers
 * PlayerHealth directly and, on the hit that empties it, kills the walker. PlayerHealth then
 * reacts in its own update.
 */
#include "game/hazards/enemy_gunfire.h"

#include "game/hazards/player_health.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/packages/first_person_player.h"

namespace game {

using platform::GameObject;
using platform::Vector3;

// Enabling restarts the wait, so the first volley comes a full interval after the object is shown.
void EnemyGunfire::onEnable() { sinceVolley = 0; }

void EnemyGunfire::update() {
  sinceVolley += static_cast<float>(world().time().deltaTime());
  if (sinceVolley < interval) return;
  // Back to zero rather than minus the interval, so a long frame gives one volley, not several.
  sinceVolley = 0;
  volley();
}

void EnemyGunfire::volley() {
  GameObject* aim = target.get();
  if (!aim || !aim->activeInHierarchy()) return;
  auto* health = aim->getComponent<PlayerHealth>();
  auto* walker = aim->getComponent<platform::FirstPersonPlayer>();
  if (walker && walker->dead) return;
  const Vector3 at = aim->transform().position() + Vector3{0, 1, 0};
  for (const auto& shooterRef : shooters) {
    GameObject* shooter = shooterRef.get();
    if (!shooter || !shooter->activeInHierarchy()) continue;
    const Vector3 muzzle = shooter->transform().position() + Vector3{0, 1.4f, 0};
    const Vector3 towards = at - muzzle;
    if (bullet && towards.magnitude() > 0)
      world().instantiate(bullet, muzzle, platform::Quaternion::lookRotation(towards.normalized()));
    // Health is tested for each shooter: with 100 health and 10 damage the tenth hit kills, and
    // later shooters in that volley only launch bullets, so kill is called once.
    if (towards.magnitude() > range || !health || health->currentHealth <= 0) continue;
    health->currentHealth -= damage;
    hits += 1;
    if (health->currentHealth <= 0 && walker) walker->kill();
  }
}

}  // namespace game

using game::EnemyGunfire;
REGISTER_COMPONENT(EnemyGunfire, platform::Component) {
  t.field("shooters", &EnemyGunfire::shooters)
      .field("target", &EnemyGunfire::target)
      .field("bullet", &EnemyGunfire::bullet)
      .field("interval", &EnemyGunfire::interval)
      .field("damage", &EnemyGunfire::damage)
      .field("range", &EnemyGunfire::range)
      .field("sinceVolley", &EnemyGunfire::sinceVolley)
      .field("hits", &EnemyGunfire::hits);
}
