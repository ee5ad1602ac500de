#include "game/transport/door_open.h"

#include <algorithm>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void DoorOpen::awake() {
  manage = false;
  manage1 = false;
}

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
  if (!manage && !manage1) return;
  platform::GameObject* closed = startpos1.get();
  platform::GameObject* opened = endpos1.get();
  if (!closed || !opened || strtodest <= 0) return;
  const float f = std::clamp(static_cast<float>(world().time().time() - starttime) / strtodest * 2, 0.0f, 1.0f);
  platform::GameObject* from = manage ? closed : opened;
  platform::GameObject* to = manage ? opened : closed;
  transform().setPosition(platform::Vector3::lerp(from->transform().position(), to->transform().position(), f));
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
