/*
 * Instantiates `env` in awake at this object's pose; with no prefab set, nothing is placed.
 */
#include "game/hazards/envins.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void ENVINS::awake() {
  if (env) world().instantiate(env, transform().position(), transform().rotation());
}

}  // namespace game

using game::ENVINS;
REGISTER_COMPONENT(ENVINS, platform::Component) { t.field("env", &ENVINS::env); }
