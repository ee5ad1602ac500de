/*
 * Gives the first level screen its rules: the unlock key and its limit, what each level number
 * leads to, and the percent text of the loading bar. The base class calls these hooks from awake,
 * ChangeScene and update.
 */
#include "game/flow/level_selection.h"

#include <cstdio>

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"

namespace game {

const LevelSelectionScreen::Design& LevelSelection::design() const {
  static const Design d{"LevelOpen", 5, 1};
  return d;
}

LevelSelectionScreen::Choice LevelSelection::choose(int level, std::string& sceneNow) {
  if (level >= 1 && level <= 5) return Choice::RunBar;
  if (level >= 6 && level <= 10) {
    sceneNow = "The City 6";
    return Choice::LoadAtOnce;
  }
  return Choice::Stay;
}

void LevelSelection::afterClamp(int stored) {
  // Tests the value from before the clamp: a stored 5 or 9 shows the texts, a stored 4 does not.
  if (stored > 4)
    for (auto& text : Texts) setShown(text, true);
}

void LevelSelection::showBarProgress(float value) {
  if (!LoadingText) return;
  char percent[32];
  // Rounds to a whole percent, so 0.374 reads 37 and 0.996 already reads 100 just before the bar
  // is full.
  std::snprintf(percent, sizeof percent, "%.0f", static_cast<double>(value) * 100.0);
  LoadingText->text = std::string("LOADING... <size=35>") + percent + "%</size>";
}

void LevelSelection::waitt() { loadScene("Final"); }

}  // namespace game

using game::LevelSelection;
REGISTER_COMPONENT(LevelSelection, game::LevelSelectionScreen) {
  t.field("Texts", &LevelSelection::Texts)
      .field("LoadingText", &LevelSelection::LoadingText)
      .operation("waitt", &LevelSelection::waitt);
}
