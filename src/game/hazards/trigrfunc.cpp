/*
 * Only writes log lines, without looking at the tag of what entered.
 */
#include "game/hazards/trigrfunc.h"

#include "platform/core/type_registry.h"

namespace game {

void trigrfunc::awake() { log("now"); }
void trigrfunc::onTriggerEnter(platform::Collider&) { log("tigr"); }

}  // namespace game

using game::trigrfunc;
REGISTER_COMPONENT(trigrfunc, platform::Component) {}
