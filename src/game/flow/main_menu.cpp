/*
 * Drives the main menu: its buttons, the exit dialog, the rate panel and the first set-up of the
 * ads. awake prepares the stored level constants and the names used in store links, and start
 * configures the ad SDK. The exit dialog can be opened by the Escape key or the Exit button, and
 * both go through openExitDialog, which hides the menu's controls until ButtonNo shows them again.
 */
#include "game/flow/main_menu.h"

#include "ads/config/a_game_utils.h"
#include "ads/config/network_handler.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ad_load_warning.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/flow/progress_store.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/screen.h"

namespace game {

void MainMenu::awake() {
  SceneContract(*this).require("dialogexit", static_cast<bool>(dialogexit)).require("play", static_cast<bool>(play));
  ProgressStore::writeLevelConstants(world().prefs());
  // The store links of MORE APPS and FEEDBACK name this build's package and developer.
  const nlohmann::json& settings = world().settings();
  // Must run before MoreApps or FeedBack build their links. A setting that is absent from the
  // build settings is passed on as an empty string.
  MxtAdSdk::AGameUtils::useBuildNames(settings.value("packageName", std::string()),
                                      settings.value("developerName", std::string()));
}

void MainMenu::start() {
  // The flag is static, so coming back to the menu once the SDK is initialized skips both the
  // sleep setting and the configuration.
  if (*MxtAdSdk::ZorvikAds::zorvikAdsSdk_initialized) return;
  world().system<platform::Screen>().setSleepTimeout(platform::Screen::kNeverSleep);
  auto handler = MxtAdSdk::NetworkHandler::create(*this);
  MxtAdSdk::ZorvikAds::setConfig(false, "", "", "1", handler, MxtAdSdk::ZorvikAds::ScreenOrientation_Landscape);
}

void MainMenu::update() {
  if (!world().system<platform::Input>().getKeyDown(platform::KeyCode::Escape)) return;
  playOnce(buttonSound);
  // A press that finds the flag unset only plays the sound and sets it; the dialog opens on a
  // press that finds it already set. The flag is not cleared here, so later presses go straight to
  // the dialog.
  if (*ads) openExitDialog(false);
  ads = true;
}

void MainMenu::openExitDialog(bool hideShowcase) {
  setShown(dialogexit, true);
  for (const ObjectRef* o : {&play, &moreapps, &feedback, &exitbt, &privacy_policy}) setShown(*o, false);
  for (const ObjectRef& o : otherButtons) setShown(o, false);
  // Escape passes false and leaves playerobj1 on view behind the dialog, while the Exit button
  // passes true and hides it.
  if (hideShowcase) setShown(playerobj1, false);
}

void MainMenu::Play() {
  playOnce(buttonSound);
  // Depends on the build order: a menu at build index 1 loads scene 2, so the scene that follows
  // the menu must stay next to it in the list.
  if (platform::Scene* s = gameObject().scene()) world().sceneManager().loadScene(s->buildIndex() + 1);
}

void MainMenu::MoreApps() {
  playOnce(buttonSound);
  world().system<platform::Services>().urlOpener().openUrl(MxtAdSdk::AGameUtils::moreAppsLink());
}

void MainMenu::FeedBack() {
  playOnce(buttonSound);
  world().system<platform::Services>().urlOpener().openUrl(MxtAdSdk::AGameUtils::rateUsLink());
  // Records that the player has answered the rate panel; rateuslink writes the same value, whereas
  // later closes the panel and leaves the key as it was.
  world().prefs().setInt("RateUsPanelCheck", 1);
  setShown(rateUspanel, false);
}

void MainMenu::rateuslink() {
  playOnce(buttonSound);
  world().prefs().setInt("RateUsPanelCheck", 1);
  setShown(rateUspanel, false);
  setShown(truck, true);
}

void MainMenu::later() {
  playOnce(buttonSound);
  setShown(rateUspanel, false);
  setShown(truck, true);
}

void MainMenu::Exit() {
  playOnce(buttonSound);
  // The ad call is made before the dialog is shown, and only on this route; opening the dialog
  // with Escape makes no such call.
  MxtAdSdk::AdLoadWarning::CallAdWarning(world(), MxtAdSdk::AdType::EXIT);
  openExitDialog(true);
}

void MainMenu::ButtonYes() {
  playOnce(buttonSound);
  world().quit();
}

void MainMenu::ButtonNo() {
  playOnce(buttonSound);
  setShown(dialogexit, false);
  // Undoes openExitDialog for either route: playerobj1 is in this list even though Escape never
  // hid it, and showing it again does no harm. A control added to the hiding list must be added
  // here as well, or it stays hidden after No.
  for (const ObjectRef* o : {&play, &moreapps, &feedback, &exitbt, &privacy_policy, &playerobj1}) setShown(*o, true);
  for (const ObjectRef& o : otherButtons) setShown(o, true);
  // Closing the dialog also puts away the rate panel, without touching "RateUsPanelCheck".
  setShown(rateUspanel, false);
  MxtAdSdk::AdsMainManagerController::Load_Banner_Ad(world());
  MxtAdSdk::AdCallingHelper::HideBigBanner(world());
}

}  // namespace game

using game::MainMenu;
REGISTER_COMPONENT(MainMenu, MxtAdSdk::MXTNetworkHandlerDelegate) {
  t.field("dialogexit", &MainMenu::dialogexit)
      .field("play", &MainMenu::play)
      .field("moreapps", &MainMenu::moreapps)
      .field("feedback", &MainMenu::feedback)
      .field("exitbt", &MainMenu::exitbt)
      .field("privacy_policy", &MainMenu::privacy_policy)
      .field("playerobj1", &MainMenu::playerobj1)
      .field("rateUspanel", &MainMenu::rateUspanel)
      .field("truck", &MainMenu::truck)
      .field("buttonSound", &MainMenu::buttonSound)
      .field("otherButtons", &MainMenu::otherButtons)
      .operation("Play", &MainMenu::Play)
      .operation("MoreApps", &MainMenu::MoreApps)
      .operation("FeedBack", &MainMenu::FeedBack)
      .operation("rateuslink", &MainMenu::rateuslink)
      .operation("later", &MainMenu::later)
      .operation("Exit", &MainMenu::Exit)
      .operation("ButtonYes", &MainMenu::ButtonYes)
      .operation("ButtonNo", &MainMenu::ButtonNo);
}
