/*
 * Aims afresh on each update, so a moving target is tracked; an empty one leaves the rotation
 * alone.
 */
#include "game/transport/tempo.h"

#include "platform/core/type_registry.h"

namespace game {

void tempo::update() {
  if (platform::GameObject* t = target.get()) transform().lookAt(t->transform());
}

}  // namespace game

using game::tempo;
REGISTER_COMPONENT(tempo, platform::Component) { t.field("target", &tempo::target); }
