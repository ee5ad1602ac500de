/*
 * Works out the current mission by probing which component types are present, and uses that in
 * endFrame to collect the missions that count as won. Menu components are tested before the level
 * sources, so a scene holding both is no mission.
 */
#include "app/transporter/gameplay_level.h"

#include "game/flow/game_dialogs.h"
#include "game/flow/global_scripts.h"
#include "platform/core/world.h"

namespace app {

std::string GameplayLevel::describe() const { return level > 0 ? scene + " level " + std::to_string(level) : scene; }

namespace {

bool sceneHas(platform::World& world, const char* type) { return world.findComponentByTypeName(type, true) != nullptr; }

}  // namespace

std::optional<GameplayLevel> gameplayLevel(platform::World& world) {
  platform::Scene* scene = world.activeScene();
  if (!scene) return std::nullopt;
  for (const char* menu : {"MainMenu", "SelectionScreen", "SceneLink"})
    if (sceneHas(world, menu)) return std::nullopt;
  GameplayLevel at{scene->name(), 0};
  if (sceneHas(world, "Start_game") || sceneHas(world, "CarController"))
    at.level = world.prefs().getInt("CurrentLevel");
  else if (sceneHas(world, "startmission")) at.level = *game::GlobalScripts::CurrLevelIndex;
  return at;
}

bool successShown(platform::World& world) {
  bool shown = false;
  world.forEachObject([&shown](platform::GameObject& g) {
    // The visit goes on after a hit, so this keeps a later dialogs component without a shown panel
    // from resetting it.
    if (shown) return;
    if (auto* dialogs = g.getComponent<game::GameDialogs>())
      shown = dialogs->success && dialogs->success->activeInHierarchy();
  });
  return shown;
}

bool freePlay(platform::World& world) { return !world.findComponentByTypeName("GameDialogs", true); }

void SuccessWatch::endFrame() {
  if (!successShown(world()) && !freePlay(world())) return;
  // A set, so a panel shown over many frames adds its mission once.
  if (auto at = gameplayLevel(world())) won_.insert(*at);
}

}  // namespace app
