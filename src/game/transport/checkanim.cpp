/*
 * Hands setframe and settime to the Animation_specific on the same object once, when the component
 * starts; without that component nothing is posed or played, and the routine just logs and waits
 * settime + 2 seconds.
 */
#include "game/transport/checkanim.h"

#include "game/transport/animation_specific.h"
#include "platform/core/type_registry.h"

namespace game {

void Checkanim::start() { startRoutine(IncrementDelay3(settime), "IncrementDelay3"); }

platform::Routine Checkanim::IncrementDelay3(float time) {
  if (auto* player = getComponent<Animation_specific>()) player->animplayspecificframe(setframe, time);
  log("refrence");
  co_await platform::seconds(time + 2);
}

}  // namespace game

using game::Checkanim;
REGISTER_COMPONENT(Checkanim, platform::Component) {
  t.field("setframe", &Checkanim::setframe)
      .field("settime", &Checkanim::settime)
      .routine("IncrementDelay3", &Checkanim::IncrementDelay3);
}
