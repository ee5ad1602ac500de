#pragma once
// The outside services of a run, as the game reaches them: the ad networks' SDKs (served by the
// sandbox networks, configured by assets/sandbox-ads.json and the run setting "sandboxAds"),
// analytics, the package manager, the system dialog, opening addresses and the movie player.
// Everything advances with the run's real (unscaled) time, after update in every frame, so SDK
// callbacks arrive on the main thread while routines are resumed.
//
// Run settings read here:
//   "sandboxAds"         an object of the same shape as assets/sandbox-ads.json, applied over it
//   "installedPackages"  package ids the package manager reports as installed
//   "openUrlsInBrowser"  true: http(s) addresses go to the desktop opener (the window build)
//   "movies"             {"loading.mp4": seconds}: movie lengths
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/world_system.h"
#include "platform/services/ad_networks/admob_sdk.h"
#include "platform/services/ad_networks/applovin_sdk.h"
#include "platform/services/ad_networks/audience_network_sdk.h"
#include "platform/services/ad_networks/chartboost_sdk.h"
#include "platform/services/ad_networks/ironsource_sdk.h"
#include "platform/services/ad_networks/sandbox_ad_config.h"
#include "platform/services/ad_networks/startapp_sdk.h"
#include "platform/services/ad_networks/test_ad_overlay.h"
#include "platform/services/ad_networks/unity_ads_sdk.h"
#include "platform/services/analytics/analytics_recorder.h"
#include "platform/services/analytics/facebook_app_events.h"
#include "platform/services/analytics/flurry.h"
#include "platform/services/android/movie_player.h"
#include "platform/services/android/package_manager.h"
#include "platform/services/android/system_dialog.h"
#include "platform/services/android/url_opener.h"

namespace platform {

class SandboxAdMob;
class SandboxAdNetwork;
class SandboxAppLovin;
class SandboxAudienceNetwork;
class SandboxChartboost;
class SandboxFacebookAppEvents;
class SandboxFlurry;
class SandboxIronSource;
class SandboxStartApp;
class SandboxUnityAds;
class SettingsPackageManager;

class Services final : public WorldSystem {
 public:
  static constexpr const char* kConfigFile = "sandbox-ads.json";

  explicit Services(World& world);
  ~Services() override;

  void beginFrame() override;   // a touch cancels a playing movie
  void afterUpdate() override;  // real time passes for the SDKs

  // The SDKs.
  AdMobSdk& admob();
  AudienceNetworkSdk& audienceNetwork();
  UnityAdsSdk& unityAds();
  ChartboostSdk& chartboost();
  StartAppSdk& startApp();
  IronSourceSdk& ironSource();
  AppLovinSdk& appLovin();
  FacebookAppEvents& facebook();
  Flurry& flurry();

  // Their sandbox side: what tests, the scenario runner and the front end see and drive.
  SandboxAdNetwork& sandboxNetwork(std::string_view name);  // "AdMob", "Audience Network", ...
  SandboxAdMob& sandboxAdMob() { return *admob_; }
  SandboxAudienceNetwork& sandboxAudienceNetwork() { return *audienceNetwork_; }
  SandboxUnityAds& sandboxUnityAds() { return *unityAds_; }
  SandboxChartboost& sandboxChartboost() { return *chartboost_; }
  SandboxStartApp& sandboxStartApp() { return *startApp_; }
  SandboxIronSource& sandboxIronSource() { return *ironSource_; }
  SandboxAppLovin& sandboxAppLovin() { return *appLovin_; }
  SandboxFacebookAppEvents& sandboxFacebook() { return *facebook_; }
  SandboxFlurry& sandboxFlurry() { return *flurry_; }
  TestAdOverlay& testAds() { return *overlay_; }
  AnalyticsRecorder& analytics() { return *recorder_; }
  const SandboxAdConfig& adConfig() const { return config_; }

  // Android services.
  PackageManager& packageManager();
  SettingsPackageManager& settingsPackageManager() { return *packages_; }
  SystemDialog& systemDialog() { return *dialog_; }
  UrlOpener& urlOpener() { return *urls_; }
  MoviePlayer& moviePlayer() { return *movies_; }

  // Real seconds pass for every service (afterUpdate calls it with the frame's unscaled time).
  void advance(double realSeconds);

 private:
  void readAdConfig();

  SandboxAdConfig config_;
  double realTime_ = 0;
  std::shared_ptr<TestAdOverlay> overlay_;
  std::vector<std::shared_ptr<SandboxAdNetwork>> networks_;
  std::unique_ptr<SandboxAdMob> admob_;
  std::unique_ptr<SandboxAudienceNetwork> audienceNetwork_;
  std::shared_ptr<SandboxUnityAds> unityAds_;
  std::unique_ptr<SandboxChartboost> chartboost_;
  std::unique_ptr<SandboxStartApp> startApp_;
  std::unique_ptr<SandboxIronSource> ironSource_;
  std::unique_ptr<SandboxAppLovin> appLovin_;
  std::unique_ptr<AnalyticsRecorder> recorder_;
  std::unique_ptr<SandboxFacebookAppEvents> facebook_;
  std::unique_ptr<SandboxFlurry> flurry_;
  std::unique_ptr<SettingsPackageManager> packages_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<SystemDialog> dialog_;
  std::unique_ptr<MoviePlayer> movies_;
};

}  // namespace platform
