/*
 * Looks the dialogs up by tag and type name on each call and keeps no pointer between calls, then
 * goes through the type's registration to run an operation or read a field. Only
 * callMissionDialogs logs a failed lookup; the field helpers answer null or do nothing.
 */
#include "game/transport/mission_dialogs.h"

#include <string>

#include "platform/core/reflect_node.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

platform::Component* missionDialogs(platform::World& world, std::string_view tag) {
  platform::GameObject* camera = world.findWithTag(tag);
  return camera ? camera->getComponent("GameDialogs") : nullptr;
}

void callMissionDialogs(platform::World& world, std::string_view operation, std::string_view tag) {
  platform::Component* dialogs = missionDialogs(world, tag);
  if (!dialogs) {
    world.log().error("No GameDialogs on the object tagged " + std::string(tag) + ": " + std::string(operation) +
                      " is not run");
    return;
  }
  world.callOperation(*dialogs, operation);
}

platform::GameObject* missionDialogsObject(platform::World& world, std::string_view field) {
  platform::Component* dialogs = missionDialogs(world);
  if (!dialogs) return nullptr;
  // Found by its registered name, so an unknown field gives null just as missing dialogs do.
  const platform::FieldInfo* f = dialogs->typeInfo().findField(field);
  if (!f) return nullptr;
  return f->node(*dialogs).object;
}

void showMissionDialogsObject(platform::World& world, std::string_view field, bool shown) {
  if (platform::GameObject* g = missionDialogsObject(world, field)) g->setActive(shown);
}

}  // namespace game
