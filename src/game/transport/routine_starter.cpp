/*
 * Finds the component by type name, then checks each listed routine against its registration
 * before starting it. A wrong name is logged and the remaining routines still start, while a
 * missing component ends the whole run.
 */
#include "game/transport/routine_starter.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void RoutineStarter::start() {
  platform::GameObject* owner = target ? target.get() : &gameObject();
  platform::Component* c = owner->getComponent(component);
  // The message gives the path of this object, which holds the settings, even when target points
  // to another one.
  auto error = [&](const std::string& what) {
    const platform::Scene* s = gameObject().scene();
    world().log().error("scene '" + (s ? s->name() : std::string("(no scene)")) + "': object '" + gameObject().path() +
                        "': RoutineStarter " + what);
  };
  if (!c) {
    error("component: '" + owner->path() + "' has no " + (component.empty() ? "component named" : component));
    return;
  }
  for (const std::string& name : routines) {
    if (c->typeInfo().findRoutine(name)) c->startRoutine(name);
    else error("routines: " + component + " has no routine '" + name + "'");
  }
}

}  // namespace game

using game::RoutineStarter;
REGISTER_COMPONENT(RoutineStarter, platform::Component) {
  t.field("target", &RoutineStarter::target)
      .field("component", &RoutineStarter::component)
      .field("routines", &RoutineStarter::routines);
}
