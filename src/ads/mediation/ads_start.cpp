/*
 * Runs a small screen whose methods put configuration values into one text field, open store pages
 * through the URL opener, play a movie or move on to the next scene. On start it sends two
 * analytics events, hides the smart banner and shows the product name. Nearly all text goes
 * through show(), and the address of the app page is built with GetProductName().
 */
#include "ads/mediation/ads_start.h"

#include "ads/config/a_game_utils.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

void AdsStart::awake() { onetime = false; }

void AdsStart::start() {
  auto& services = world().system<platform::Services>();
  // The Facebook event is skipped until that SDK is initialised; the Flurry event is sent
  // regardless.
  if (services.facebook().isInitialized()) services.facebook().logAppEvent("Level-1", 1.0);
  services.flurry().logEvent("Level Fail");
  AdsManagerMainMenu::hidebanner(world());
  show(AGameUtils::PRODUCT_NAME->str());
}

void AdsStart::show(const std::string& text) {
  // With no text object assigned, or one that is gone, the text is dropped.
  if (auto* t = maintext.get()) t->text = text;
}

void AdsStart::showmovie() { world().system<platform::Services>().moviePlayer().playFullScreenMovie("loading.mp4"); }

void AdsStart::levelload() {
  platform::Scene* scene = world().activeScene();
  // Goes by build order: from the scene with index 2 it loads index 3. Without an active scene
  // nothing happens.
  if (scene) world().sceneManager().loadScene(scene->buildIndex() + 1);
}

std::string AdsStart::GetProductName(std::string getstringname) {
  // Both a slash and a dot are needed for any cutting, so a plain package id such as com.demo.game
  // comes back whole although it has dots.
  if (getstringname.find('/') == std::string::npos || getstringname.find('.') == std::string::npos)
    return getstringname;
  // For "files/game.v2.apk" the last part is "game.v2.apk", its last dot is at 7 and the result is
  // "game.v2". If the only dots stand before the last slash, as in "a.b/c", the whole last part
  // "c" is returned.
  std::string last = getstringname.substr(getstringname.rfind('/') + 1);
  size_t dot = last.rfind('.');
  size_t after = dot == std::string::npos ? 0 : dot + 1;
  log("lastpart-" + std::to_string(after) + "getstringlenth" + std::to_string(last.size()));
  return dot == std::string::npos ? last : last.substr(0, dot);
}

void AdsStart::printpackages() {
  std::string package = ZorvikAds::getaddsurlpackage().str();
  log("print" + package);
  show(package);
  // The text field shows the configured value as it is, while the store address gets the shortened
  // form.
  world().system<platform::Services>().urlOpener().openUrl(storeHost +
                                                           "/store/apps/details?id=" + GetProductName(package));
}

void AdsStart::get_bundleindetifier() { show(AGameUtils::PACKAGE_NAME->str()); }

void AdsStart::get_domainname() {
  show(AGameUtils::MORE_APPS_DN->str());
  world().system<platform::Services>().urlOpener().openUrl(
      storeHost + "/store/apps/developer?id=" + AGameUtils::MORE_APPS_DN->str());
}

void AdsStart::get_siteurl() { show(ZorvikAds::UR->str()); }

}  // namespace MxtAdSdk

using MxtAdSdk::AdsStart;
REGISTER_COMPONENT(AdsStart, platform::Component) {
  t.field("maintext", &AdsStart::maintext)
      .field("storeHost", &AdsStart::storeHost)
      .operation("showmovie", &AdsStart::showmovie)
      .operation("levelload", &AdsStart::levelload)
      .operation("printpackages", &AdsStart::printpackages)
      .operation("get_bundleindetifier", &AdsStart::get_bundleindetifier)
      .operation("get_domainname", &AdsStart::get_domainname)
      .operation("get_siteurl", &AdsStart::get_siteurl)
      .operation("showbanner", &AdsStart::showbanner)
      .operation("hidebanner", &AdsStart::hidebanner)
      .operation("show_interestial", &AdsStart::show_interestial)
      .operation("get_gpend", &AdsStart::get_gpend)
      .operation("get_exit", &AdsStart::get_exit)
      .operation("get_rewardvideo", &AdsStart::get_rewardvideo);
}
