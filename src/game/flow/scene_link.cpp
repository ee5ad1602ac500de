/*
 * Loads a scene by name for a button, but checks first that the scene manager knows it; an unknown
 * name is logged with the object's path and the current screen stays.
 */
#include "game/flow/scene_link.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void SceneLink::Open(std::string sceneName) {
  if (!world().sceneManager().byName(sceneName)) {
    world().log().error("scene '" + (gameObject().scene() ? gameObject().scene()->name() : std::string()) +
                        "': object '" + gameObject().path() + "': SceneLink.Open: no scene '" + sceneName +
                        "' in the build");
    return;
  }
  world().sceneManager().loadScene(sceneName);
}

}  // namespace game

using game::SceneLink;
REGISTER_COMPONENT(SceneLink, platform::Component) { t.operation("Open", &SceneLink::Open); }
