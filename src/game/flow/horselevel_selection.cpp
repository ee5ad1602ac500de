#include "game/flow/horselevel_selection.h"

#include "game/flow/progress_store.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void HorselevelSelection::start() {
  platform::Prefs& prefs = world().prefs();
  log("Open Dog Level: " + std::to_string(prefs.getInt("Horse1")));
  levelOpen = ProgressStore::clampKey(prefs, "Horse1", 1, 4);
}

void HorselevelSelection::update() {
  // This screen unlocks by enabling the button itself rather than making it interactable.
  for (size_t i = 0; i < levelsContent.size() && static_cast<int>(i) < levelOpen; ++i) {
    platform::Button* b = levelsContent[i].get();
    if (!b) continue;
    b->setEnabled(true);
    if (platform::GameObject* lockIcon = b->lockIcon()) lockIcon->setActive(false);
  }
  if (backKeyReleased()) {
    click();
    if (onAndroid()) loadScene(1);
  }
}

void HorselevelSelection::pressLevel(int button) {
  static const char* const kScenes[4] = {"Horse1", "Horse2", "Horse3", "level2"};
  click();
  OnLoading();
  // Mended: the transporter level scene plays the level in "CurrentLevel"; its button chooses
  // level 2 (without this it played whatever level had been chosen last, or none on a fresh store).
  if (button == 3) {
    world().prefs().setInt("CurrentLevel", 2);
    world().prefs().save();
  }
  loadScene(kScenes[button]);
}

}  // namespace game

using game::HorselevelSelection;
REGISTER_COMPONENT(HorselevelSelection, game::SelectionScreen) {
  t.field("levelOpen", &HorselevelSelection::levelOpen)
      .operation("OnBtnLevel1", &HorselevelSelection::OnBtnLevel1)
      .operation("OnBtnLevel2", &HorselevelSelection::OnBtnLevel2)
      .operation("OnBtnLevel3", &HorselevelSelection::OnBtnLevel3)
      .operation("OnBtnLevel4", &HorselevelSelection::OnBtnLevel4);
}
