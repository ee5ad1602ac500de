// The hand-over of fetched documents to the parser (the start-up call and the fetch result).
#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/config_environment.h"
#include "ads/config/mxt_network_handler_delegate.h"
#include "ads/config/network_handler.h"
#include "ads/config/string_cipher.h"
#include "ads/config/utils_mxt_sdk.h"
#include "ads/config/zorvik_ads.h"

namespace MxtAdSdk {

// The order matters: attach wires up the log and the reachability check, so it comes before both
// are used, and it runs again only when the handler belongs to another world. Without a network
// the call ends early, and the package name, app name and bundle id keep their earlier values.
void ZorvikAds::setConfig(bool debugMode, std::string_view mpackageName, std::string_view AppName,
                          std::string_view AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                          int32_t screen_Orientation) {
  if (networkHandObj && networkHandObj->networkDelegate) {
    platform::World& world = networkHandObj->networkDelegate->world();
    if (ConfigContext::environment->world != &world) attach(world);
  }
  Current_ScreenOrientation = screen_Orientation;
  writeLog("MXT SDK::" + std::string(MXT_SDK_Version));
  // Worked out anew on each start-up call. While it is set, init ignores the fetch result and
  // setDataObj stores no text.
  HaltEverything = !UtilsMxtSdk::isInternetConnected();
  UtilsMxtSdk::isDebugOn = debugMode;
  if (*HaltEverything) {
    isadIDS_loadcounter = 1;
    if (const auto& hide = ConfigContext::environment->hideHouseAdPanel) hide();
    writeLog("MXT SDK::Internet not Available. Dont Expect any ads.");
    return;
  }
  if (!networkHandObj) return;
  networkHandObj->seturl();
  packageName = std::string(mpackageName);
  networkHandObj->setPackage(mpackageName);
  AdIDs::AppName = std::string(AppName);
  AdIDs::AppBundleID = std::string(AppBundleVersion);
}

// The counter becomes 2 before the text is decrypted and parsed, so 2 tells that a text arrived,
// not that it was well-formed.
void ZorvikAds::init(const std::optional<std::string>& data) {
  if (*HaltEverything) return;
  if (data) {
    isadIDS_loadcounter = 2;
    setDataObj(StringCipher::Decrypt(*data, AGameUtils::Cipher_Passwords()));
  } else {
    isadIDS_loadcounter = 1;
  }
}

void ZorvikAds::setDataObj(std::string obj) {
  // A global document is always parsed, also when it is fetched again.
  if (*xmltype == XML::Global) isDataRead = false;
  if (*HaltEverything) return;
  UtilsMxtSdk::Log("Setting Data for Parsing.");
  // Only a document kind other than Global can still find the flag set here. Its text is then
  // dropped and dataObj keeps the earlier one.
  if (*isDataRead) {
    UtilsMxtSdk::Log("Data Already Set...");
    return;
  }
  dataObj = std::move(obj);
  isDataRead = true;
  if (auto error = ParseJson(); !error) UtilsMxtSdk::Log("Successfully Read::::");
}

// Takes text that is already plain and parses it at once, whatever HaltEverything and isDataRead
// say.
void ZorvikAds::temp_parsingxml(std::string obj) {
  dataObj = std::move(obj);
  ParseJson();
}

}  // namespace MxtAdSdk
