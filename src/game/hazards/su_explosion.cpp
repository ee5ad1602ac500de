/*
 * Hands its whole object to a delayed destroy in start, so no update or timer is needed here.
 */
#include "game/hazards/su_explosion.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void SU_Explosion::start() { world().destroy(gameObject(), destroyAfterSeconds); }

}  // namespace game

using game::SU_Explosion;
REGISTER_COMPONENT(SU_Explosion, platform::Component) {
  t.field("destroyAfterSeconds", &SU_Explosion::destroyAfterSeconds);
}
