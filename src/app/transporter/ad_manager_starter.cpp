/*
 * Creates the ad manager in a world unless one exists and, for AdManagerStarter, can first load
 * the packed local configuration. start() parses the document, instantiates the prefab and then
 * caches the start-up interstitials, in that order. A document that is missing or does not decrypt
 * is logged, and the manager is created all the same.
 */
#include "app/transporter/ad_manager_starter.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/config/a_game_utils.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/string_cipher.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "platform/core/data_paths.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace app {

using namespace MxtAdSdk;

void makeAdManager(platform::World& world) {
  if (AdsMainManagerController::adManagerExists(world)) return;
  world.instantiate(platform::PrefabRef{"ad_manager"});
  // The house-ad prefab is optional: without its file only the manager is created.
  if (std::filesystem::exists(world.assetPath("prefabs/house_ad_loaders.prefab.json")))
    world.instantiate(platform::PrefabRef{"house_ad_loaders"});
}

bool readPackedLocalDocument(platform::World& world, const std::string& gameId) {
  ZorvikAds::attach(world);
  // A GameId of "demo" names demoUserDetails.xml.
  auto path =
      std::filesystem::path(world.system<platform::DataPaths>().streamingAssetsFolder()) / (gameId + "UserDetails.xml");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    world.log().info("filenotfound");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::optional<std::string> plain = StringCipher::tryDecrypt(text.str(), AGameUtils::Cipher_Passwords());
  if (!plain) {
    world.log().error("ad configuration: " + path.filename().string() +
                      " does not decrypt with the build's pass phrase");
    return false;
  }
  // Set before the parse, which is given the text alone and no kind.
  xmltype = XML::Local;
  ZorvikAds::temp_parsingxml(std::move(*plain));
  return true;
}

void AdManagerStarter::start() {
  // An existing manager also skips the reading, so a second starter does not parse the document
  // again.
  if (AdsMainManagerController::adManagerExists(world()) || !adManagerPrefab) return;
  if (readConfiguration) readPackedLocalDocument(world(), world().prefs().getString("GameId"));
  world().instantiate(adManagerPrefab, transform().position(), platform::Quaternion::identity());
  AdsMainManagerController::cacheStartupInterstitials(world());
}

}  // namespace app

using app::AdManagerStarter;
REGISTER_COMPONENT(AdManagerStarter, platform::Component) {
  t.field("adManagerPrefab", &AdManagerStarter::adManagerPrefab)
      .field("readConfiguration", &AdManagerStarter::readConfiguration);
}
