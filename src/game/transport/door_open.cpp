/*
 * Slides its object between startpos1 and endpos1 by elapsed time. open() and close() both go
 * through begin(), which sets the direction, the start time and the distance that update needs
 * each frame.
 */
#include "game/transport/door_open.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void DoorOpen::awake() {
  manage = false;
  manage1 = false;
}

// The two flags are set as opposites, so a new call replaces the running direction. Time restarts
// at zero, so the move is timed over the full distance; a missing end gives distance 0.
void DoorOpen::begin(bool opening) {
  manage = opening;
  manage1 = !opening;
  starttime = world().time().time();
  platform::GameObject* a = startpos1.get();
  platform::GameObject* b = endpos1.get();
  strtodest = a && b ? platform::Vector3::distance(a->transform().position(), b->transform().position()) : 0;
}

void DoorOpen::open() { begin(true); }
void DoorOpen::close() { begin(false); }

void DoorOpen::update() {
  // Until open() or close() is first called, the object stays where the scene put it.
  if (!manage && !manage1) return;
  platform::GameObject* closed = startpos1.get();
  platform::GameObject* opened = endpos1.get();
  travelBetween(gameObject(), manage ? closed : opened, manage ? opened : closed, world().time().time() - starttime,
                strtodest, 2);
}

}  // namespace game

using game::DoorOpen;
REGISTER_COMPONENT(DoorOpen, platform::Component) {
  t.field("startpos1", &DoorOpen::startpos1)
      .field("endpos1", &DoorOpen::endpos1)
      .field("manage", &DoorOpen::manage)
      .field("manage1", &DoorOpen::manage1)
      .operation("open", &DoorOpen::open)
      .operation("close", &DoorOpen::close);
}
