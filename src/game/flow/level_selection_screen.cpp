/*
 * Holds the flow the level screens share, while subclasses supply the keys, limits and scenes
 * through design, choose and barFull. awake settles the unlock count, and ChangeScene turns a
 * button's text into a stored level and asks choose how to go on. If the answer is RunBar, update
 * fills the slider frame by frame and calls barFull at the end.
 */
#include "game/flow/level_selection_screen.h"

#include <charconv>
#include <cstdio>

#include "game/common/scene_objects.h"
#include "game/flow/progress_store.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

bool parseLevelNumber(std::string_view text, int& level) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  // The whole text must be consumed: "12a" fails here although level already holds 12, so callers
  // must not use level after a false result. A number too large for int fails through ec.
  return ec == std::errc() && end == text.data() + text.size();
}

void LevelSelectionScreen::awake() {
  const Design& d = design();
  platform::Prefs& prefs = world().prefs();
  // Read before the clamp rewrites the key, because afterClamp is given the original value.
  const int stored = prefs.getInt(d.openKey);
  log("Levlssss" + std::to_string(stored));
  if (!prefs.hasKey("CurrentLevel")) prefs.setInt("CurrentLevel", d.firstLevel);
  levelOpen = ProgressStore::clampKey(prefs, d.openKey, 1, d.maxOpen);
  afterClamp(stored);
  log(std::to_string(levelOpen));
  prefs.save();
}

void LevelSelectionScreen::update() {
  if (backKeyReleased()) {
    click();
    if (onAndroid()) loadRelative(-1);
  }
  unlockFirst(levelOpen);
  platform::Slider* bar = loadingSlider.get();
  if (!bar) return;
  if (loadcheck) {
    // Adds a tenth per second of game time, so a bar starting at 0 needs about ten seconds; at
    // time scale 0 it would stand still.
    bar->setValue(bar->value + static_cast<float>(world().time().deltaTime()) * 0.1f);
    char text[32];
    std::snprintf(text, sizeof text, " %.7g", static_cast<double>(bar->value));
    log(text);
    showBarProgress(bar->value);
  }
  // Stands outside the loadcheck test, so the slider's value alone decides.
  if (bar->value >= 1) barFull();
}

void LevelSelectionScreen::OnLoading() {
  SelectionScreen::OnLoading();
  setShown(bg, false);
  setShown(scroll, false);
  setShown(btns, false);
}

void LevelSelectionScreen::ChangeScene(std::string sceneName) {
  int level = 0;
  if (!parseLevelNumber(sceneName, level)) {
    badArgument("ChangeScene", sceneName, "not a level number");
    return;
  }
  click();
  OnLoading();
  setLevelLoaded(sceneName);
  world().prefs().setInt("CurrentLevel", level);
  // Saved before any scene load, so the chosen level is in the store when the next scene reads it.
  world().prefs().save();
  std::string sceneNow;
  switch (choose(level, sceneNow)) {
    case Choice::LoadAtOnce: loadScene(sceneNow); break;
    case Choice::RunBar: loadcheck = true; break;
    case Choice::Stay: break;
  }
}

}  // namespace game

using game::LevelSelectionScreen;
REGISTER_COMPONENT(LevelSelectionScreen, game::SelectionScreen) {
  t.field("bg", &LevelSelectionScreen::bg)
      .field("scroll", &LevelSelectionScreen::scroll)
      .field("btns", &LevelSelectionScreen::btns)
      .field("levelOpen", &LevelSelectionScreen::levelOpen)
      .field("loadcheck", &LevelSelectionScreen::loadcheck)
      .field("loadingSlider", &LevelSelectionScreen::loadingSlider)
      .operation("ChangeScene", &LevelSelectionScreen::ChangeScene);
}
