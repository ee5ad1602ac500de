/*
 * Lets a component chain checks on its scene: a failed check logs its own error and clears ok_,
 * and the chain goes on, so one pass reports more than the first gap.
 */
#include "game/common/scene_contract.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void SceneContract::fail(const std::string& what) {
  ok_ = false;
  const platform::GameObject& go = owner_.gameObject();
  // An object may belong to no scene; the fallback text keeps the message usable then.
  const std::string scene = go.scene() ? go.scene()->name() : std::string("(no scene)");
  owner_.world().log().error("scene '" + scene + "': object '" + go.path() + "': " + owner_.typeInfo().name + " " +
                             what);
}

SceneContract& SceneContract::require(std::string_view field, bool present) {
  if (!present) fail("needs '" + std::string(field) + "', which the scene does not set");
  return *this;
}

SceneContract& SceneContract::requireOnTagged(std::string_view tag, std::string_view typeName) {
  platform::GameObject* tagged = owner_.world().findWithTag(tag);
  if (!tagged) {
    fail("needs an active object tagged \"" + std::string(tag) + "\"");
  } else if (!tagged->getComponent(typeName)) {
    // The object's path is added because the tag alone does not tell which object was found.
    fail("needs a " + std::string(typeName) + " on the object tagged \"" + std::string(tag) + "\" ('" + tagged->path() +
         "')");
  }
  return *this;
}

}  // namespace game
