/*
 * Gives the second level screen its rules: its own unlock key clamped to 1 to 10, and level 11 as
 * the one written when no current level is stored.
 */
#include "game/flow/level_selection2.h"

#include "platform/core/type_registry.h"

namespace game {

const LevelSelectionScreen::Design& LevelSelection2::design() const {
  static const Design d{"LevelOpen2", 10, 11};
  return d;
}

LevelSelectionScreen::Choice LevelSelection2::choose(int level, std::string& sceneNow) {
  if (level >= 11 && level <= 15) {
    sceneNow = "final";
    return Choice::LoadAtOnce;
  }
  if (level >= 6 && level <= 10) {
    log("ye");
    return Choice::RunBar;
  }
  // ChangeScene has already stored the number by now; Stay merely starts no load.
  return Choice::Stay;
}

void LevelSelection2::waiting() { loadScene("final"); }

}  // namespace game

using game::LevelSelection2;
REGISTER_COMPONENT(LevelSelection2, game::LevelSelectionScreen) { t.operation("waiting", &LevelSelection2::waiting); }
