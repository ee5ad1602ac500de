/*
 * Gives the selection screens their common actions. Subclasses call the protected helpers from
 * their own start and update code, while buttons reach OnLoading and OnBtnBack through the
 * registered operations. Scene changes all end in the scene manager, by name or by build index.
 */
#include "game/flow/selection_screen.h"

#include <string>

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace game {

void SelectionScreen::OnLoading() { setShown(loading, true); }

void SelectionScreen::OnBtnBack() { loadRelative(-1); }

void SelectionScreen::click() { playOnce(buttonSound); }

void SelectionScreen::unlockFirst(int n) {
  // Comparing as int makes a negative n unlock nothing; as size_t, -1 would become huge and unlock
  // them all. The size test covers an n beyond the list. Nothing here locks a button again, so a
  // smaller n later has no effect on those already open.
  for (size_t i = 0; i < levelsContent.size() && static_cast<int>(i) < n; ++i)
    if (platform::Button* b = levelsContent[i].get()) b->setLocked(false);
}

bool SelectionScreen::backKeyReleased() {
  return world().system<platform::Input>().getKeyUp(platform::KeyCode::Escape);
}

bool SelectionScreen::onAndroid() const { return world().platform() == "android"; }

void SelectionScreen::loadRelative(int delta) {
  // With delta -1, build index 4 leads to 3. An object outside a scene has no index to count from,
  // so nothing happens.
  if (platform::Scene* s = gameObject().scene()) loadScene(s->buildIndex() + delta);
}

void SelectionScreen::loadScene(std::string_view name) { world().sceneManager().loadScene(name); }

void SelectionScreen::loadScene(int buildIndex) { world().sceneManager().loadScene(buildIndex); }

void SelectionScreen::badArgument(std::string_view operation, std::string_view argument, std::string_view why) {
  const std::string scene = gameObject().scene() ? gameObject().scene()->name() : std::string("(no scene)");
  world().log().error("scene '" + scene + "': object '" + gameObject().path() + "': " + typeInfo().name + "." +
                      std::string(operation) + "(\"" + std::string(argument) + "\"): " + std::string(why));
}

}  // namespace game

using game::SelectionScreen;
REGISTER_COMPONENT(SelectionScreen, platform::Component) {
  t.field("buttonSound", &SelectionScreen::buttonSound)
      .field("loading", &SelectionScreen::loading)
      .field("levelsContent", &SelectionScreen::levelsContent)
      .operation("OnLoading", &SelectionScreen::OnLoading)
      .operation("OnBtnBack", &SelectionScreen::OnBtnBack);
}
