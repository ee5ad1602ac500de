/*
 * Points at the target's current place on each update; while none is set, the arrow keeps its last
 * rotation.
 */
#include "game/transport/target_pod.h"

#include "platform/core/type_registry.h"

namespace game {

void TargetPod::update() {
  if (platform::GameObject* t = arrowTarget.get()) transform().lookAt(t->transform());
}

}  // namespace game

using game::TargetPod;
REGISTER_COMPONENT(TargetPod, platform::Component) {
  t.field("arrowTarget", &TargetPod::arrowTarget).operation("setarowtarget", &TargetPod::setarowtarget);
}
