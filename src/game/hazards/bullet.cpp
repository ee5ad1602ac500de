/*
 * Moves its object a little each frame until its age reaches 2 s, then destroys it on the next
 * update.
 */
#include "game/hazards/bullet.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void Bullet::awake() { startTime = world().time().realtimeSinceStartup(); }

void Bullet::update() {
  platform::Time& time = world().time();
  if (time.realtimeSinceStartup() - startTime < 2) {
    // Scaled by frame time to 0.8 units a second, about 1.6 units over a full life at normal
    // speed.
    transform().translate({0, 0, 0.8f * static_cast<float>(time.deltaTime())});
  } else {
    world().destroy(gameObject());
  }
}

}  // namespace game

using game::Bullet;
REGISTER_COMPONENT(Bullet, platform::Component) { t.field("startTime", &Bullet::startTime); }
