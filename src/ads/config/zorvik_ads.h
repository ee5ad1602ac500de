#pragma once
// The switches, lists and document addresses of the ad configuration, the document parser's
// entry points and the hand-over of fetched documents. Everything here starts over with every
// run; only the preference "StartAppID" outlives it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/config/config_text.h"
#include "ads/config/native_inster_ad_order.h"
#include "platform/core/run_static.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class NetworkHandler;

struct ZorvikAds {
  template <class T>
  using Field = platform::RunStatic<T>;

  // Interstitial, banner and video rotation.
  static inline Field<bool> Ad_RoundRobin{false};
  static inline Field<bool> BannerAd_RoundRobin{false};
  static inline Field<bool> VideoAd_RoundRobin{false};
  static inline Field<bool> AdmobFill{false};
  // AdMob big banner in place of a failed native ad: overall and per panel kind.
  static inline Field<bool> AdmobBigBanner{false};
  static inline Field<bool> AdmobBigBannerSplash{true};
  static inline Field<bool> AdmobBigBannerLoading{true};
  static inline Field<bool> AdmobBigBannerPanel{true};
  // Audience Network native ad per panel kind.
  static inline Field<bool> FBloadingFill{false};
  static inline Field<bool> FBpanelFill{false};
  static inline Field<bool> FBSplashFill{false};
  static inline Field<bool> FBLevelFill{false};
  static inline Field<bool> FBPauseFill{false};
  static inline Field<bool> FBSucessFill{false};
  static inline Field<bool> FBFailFill{false};
  static inline Field<bool> FBExitFill{false};
  static inline Field<bool> FBClickFill{false};
  static inline Field<ConfigText> FBClickFillAdjustSplash{ConfigText()};
  static inline Field<ConfigText> FBClickFillAdjustPanal{ConfigText()};
  static inline Field<ConfigText> FBClickFillAdjustLoading{ConfigText()};
  static inline Field<bool> FBDelayFill{false};
  static inline Field<bool> FBDelayLoadingFill{false};
  static inline Field<bool> FBDelayPanelFill{false};
  static inline Field<bool> FBBtnInteractableFill{false};
  static inline Field<bool> FbNativeRepeat{false};
  // Main menu offers and start-up panels.
  static inline Field<bool> AD_DailyRewardFlag{false};
  static inline Field<bool> RatePanelMainD{false};
  static inline Field<bool> AD_WellcomeRewardFlag{false};
  static inline Field<bool> AD_FullScreenHomeFlag{false};
  static inline Field<bool> AD_NativePopupFlag{false};
  static inline Field<bool> NativeLocalFlag{false};
  static inline Field<bool> AD_DisableStartApp{false};
  // House ads.
  static inline Field<bool> isBackFilledEnabled{false};
  static inline Field<ConfigText> PackageA{ConfigText()};
  static inline Field<ConfigText> PackageB{ConfigText()};
  static inline Field<ConfigText> PackageC{ConfigText()};
  static inline Field<ConfigText> PackageD{ConfigText()};
  static inline Field<ConfigText> PackageE{ConfigText()};
  static inline Field<ConfigText> PackageF{ConfigText()};
  static inline Field<ConfigText> PackageG{ConfigText()};
  static inline Field<ConfigText> PackageH{ConfigText()};
  static inline Field<ConfigText> PackageI{ConfigText()};
  static inline Field<ConfigText> PackageJ{ConfigText()};
  static inline Field<std::array<ConfigText, 10>> arrpackages{std::array<ConfigText, 10>()};
  static inline Field<std::vector<std::string>> arlist{std::vector<std::string>()};
  static inline Field<std::vector<std::string>> arlistgif{std::vector<std::string>()};
  static inline Field<std::vector<std::string>> arlistfullinster{std::vector<std::string>()};
  static inline Field<ConfigText> CrossPromoPackages{ConfigText()};
  // Addresses of the global and the account document.
  static inline Field<ConfigText> UR{ConfigText()};
  static inline Field<ConfigText> AUR{ConfigText()};
  // 0 idle, 1 the last fetch failed or was not possible, 2 the last fetch delivered a text.
  static inline Field<int32_t> isadIDS_loadcounter{0};
  static inline Field<bool> zorvikAdsSdk_initialized{false};
  static inline Field<NativeInsterAdOrder> ni{NativeInsterAdOrder()};
  static constexpr std::string_view MXT_SDK_Version = "Version 3.4 Updated on 30/9/2015";

  // Fetch state.
  static constexpr int32_t ScreenOrientation_Landscape = 1;
  static constexpr int32_t ScreenOrientation_Portrait = 2;
  static inline Field<bool> HaltEverything{false};
  static inline Field<ConfigText> packageName{ConfigText()};
  static inline Field<ConfigText> dataObj{ConfigText()};
  static inline Field<bool> isDataRead{false};
  static inline Field<int32_t> Current_ScreenOrientation{ScreenOrientation_Landscape};

  // Wires the configuration to a run: log, prefs, platform, package manager, analytics,
  // reachability and the random seed ("configSeed" of the run settings), and loads the
  // cipher pass phrase from the build settings when not yet loaded.
  static void attach(platform::World& world);

  // Parses the document text in `dataObj` and fills the store (getIDs). A document that is
  // not well-formed or lacks a required attribute stops the parse: the error is written to the
  // log and returned; what was stored before the error stays.
  static std::optional<std::string> ParseJson();
  static void InitializeAllAdNetworks();
  static void setdata_orderstring(int32_t mp_id, std::string_view order);
  static std::optional<std::string> GetProductName(std::string_view url);
  static bool isapppresent(std::string_view packageId);
  static ConfigText getaddsurlpackage();

  // Start-up call: decides whether the network is there and fetches the document of the
  // current kind through the handler.
  static void setConfig(bool debugMode, std::string_view mpackageName, std::string_view AppName,
                        std::string_view AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                        int32_t screen_Orientation);
  // The fetch result: the encrypted text, or none when the fetch failed.
  static void init(const std::optional<std::string>& data);
  static void setDataObj(std::string obj);
  static void temp_parsingxml(std::string obj);
};

}  // namespace MxtAdSdk
