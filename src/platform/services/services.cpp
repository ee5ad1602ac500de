/*
 * Builds the outside services of a run and then drives them with real time. The constructor reads
 * the ad configuration first, because every sandbox network takes its own part of it, and then
 * wraps one SDK object around each of the networks it needs. Analytics, packages, addresses, the
 * dialog and movies follow, each built from the settings or from a service made before it. In a
 * frame, beginFrame passes a touch to a playing movie, and afterUpdate hands the unscaled frame
 * time to advance, which moves the shared clock and then each service that depends on time.
 */
#include "platform/services/services.h"

#include <filesystem>

#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_admob.h"
#include "platform/services/ad_networks/sandbox_applovin.h"
#include "platform/services/ad_networks/sandbox_audience_network.h"
#include "platform/services/ad_networks/sandbox_chartboost.h"
#include "platform/services/ad_networks/sandbox_ironsource.h"
#include "platform/services/ad_networks/sandbox_startapp.h"
#include "platform/services/ad_networks/sandbox_unity_ads.h"
#include "platform/services/analytics/sandbox_facebook_app_events.h"
#include "platform/services/analytics/sandbox_flurry.h"
#include "platform/services/android/settings_package_manager.h"
#include "platform/ui/ui.h"

namespace platform {

namespace {

// Movie lengths by file name; empty when the setting is absent or is not an object. A bad entry is
// logged and left out while the others stay: {"a.mp4": 3, "b.mp4": -1} gives only a.mp4. A length
// of 0 is accepted.
std::map<std::string, double, std::less<>> movieLengths(const nlohmann::json& settings, Log& log) {
  std::map<std::string, double, std::less<>> out;
  auto it = settings.find("movies");
  if (it == settings.end()) return out;
  if (!it->is_object()) {
    log.error("settings: movies: expected an object of movie lengths in seconds");
    return out;
  }
  for (auto& [name, v] : it->items()) {
    if (v.is_number() && v.get<double>() >= 0) out[name] = v.get<double>();
    else log.error("settings: movies." + name + ": expected a length in seconds");
  }
  return out;
}

}  // namespace

Services::Services(World& world) : WorldSystem(world) {
  Log& log = world.log();
  auto& settings = world.settings();
  readAdConfig();

  // One overlay is shared by all the networks, so it has to exist before the first of them is
  // made.
  overlay_ = std::make_shared<TestAdOverlay>();
  for (auto& [name, kinds] : SandboxAdConfig::networkKinds())
    networks_.push_back(std::make_shared<SandboxAdNetwork>(name, config_.network(name), overlay_));
  // The indices follow the iteration order of SandboxAdConfig::networkKinds(), and nothing checks
  // them. Adding, removing or reordering networks there needs the same change here, or an SDK
  // would sit on another network's configuration.
  admob_ = std::make_unique<SandboxAdMob>(networks_[0]);
  audienceNetwork_ = std::make_unique<SandboxAudienceNetwork>(networks_[1]);
  unityAds_ = std::make_shared<SandboxUnityAds>(networks_[2]);
  chartboost_ = std::make_unique<SandboxChartboost>(networks_[3]);
  startApp_ = std::make_unique<SandboxStartApp>(networks_[4]);
  ironSource_ = std::make_unique<SandboxIronSource>(networks_[5]);
  appLovin_ = std::make_unique<SandboxAppLovin>(networks_[6]);

  std::string analyticsPath;
  const std::string& dataDir = world.system<DataPaths>().persistentDataPath();
  if (!dataDir.empty()) analyticsPath = (std::filesystem::path(dataDir) / AnalyticsRecorder::kFileName).string();
  recorder_ = std::make_unique<AnalyticsRecorder>(analyticsPath, &log);
  // The recorder is given the address of realTime_, not its value. That member is declared before
  // recorder_, so it is destroyed after it.
  recorder_->setClock(&realTime_);
  facebook_ = std::make_unique<SandboxFacebookAppEvents>(*recorder_);
  flurry_ = std::make_unique<SandboxFlurry>(*recorder_);

  std::string problems;
  packages_ = std::make_unique<SettingsPackageManager>(settings, &problems);
  // The last character is cut off, so the list of problems must end with a separator of one
  // character.
  if (!problems.empty()) log.error(problems.substr(0, problems.size() - 1));
  bool browser = settings.value("openUrlsInBrowser", false);
  urls_ = std::make_unique<UrlOpener>(log, browser);
  // A desktop has no store app: store links open the store's web pages.
  if (world.platform() == "desktop") urls_->setStoreWebHost(settings.value("storeWebHost", std::string()));
  // The dialog is built on the opener, so urls_ is created first; it is also declared first and
  // therefore outlives the dialog.
  dialog_ = std::make_unique<SystemDialog>(*urls_);
  movies_ = std::make_unique<MoviePlayer>(log, movieLengths(settings, log));

  // Touches on the areas registered with a native ad reach its network. The UI may outlive the
  // services: the interceptor holds the overlay only weakly.
  std::weak_ptr<TestAdOverlay> overlay = overlay_;
  // The first function says whether a native card has registered the object's path, the second
  // passes the click on. Both lock the overlay at each call, so once it is gone the first answers
  // false and the second does nothing.
  world.system<Ui>().setClickInterceptor({[overlay](const GameObject& g) {
                                            auto o = overlay.lock();
                                            return o && o->nativeCardWithArea(g.path()) != nullptr;
                                          },
                                          [overlay](GameObject& g) {
                                            if (auto o = overlay.lock()) o->clickNativeArea(g.path());
                                          }});
}

// Defined here because the unique_ptr members need the complete sandbox types, which the header
// only forward-declares.
Services::~Services() = default;

// Layers the configuration: built-in defaults, then the file if it exists, then the run setting on
// top.
void Services::readAdConfig() {
  Log& log = world().log();
  std::string path = world().assetPath(kConfigFile);
  if (std::filesystem::exists(path)) {
    try {
      // The assignment happens only after load has returned, so a file that fails to load leaves
      // the defaults in place.
      config_ = SandboxAdConfig::load(path);
    } catch (const SandboxAdConfigError& e) {
      log.error(std::string("sandbox ads: ") + e.what() + "; using the defaults");
    }
  }
  auto it = world().settings().find("sandboxAds");
  if (it != world().settings().end()) {
    // The setting is applied to a copy, so an error halfway through cannot leave config_ partly
    // changed.
    SandboxAdConfig merged = config_;
    try {
      merged.apply(*it, "settings: sandboxAds");
      config_ = std::move(merged);
    } catch (const SandboxAdConfigError& e) {
      log.error(std::string("sandbox ads: ") + e.what() + "; the setting is ignored");
    }
  }
}

// Returning these as their SDK interfaces converts from derived to base class, which also needs
// the complete types.
AdMobSdk& Services::admob() { return *admob_; }
AudienceNetworkSdk& Services::audienceNetwork() { return *audienceNetwork_; }
UnityAdsSdk& Services::unityAds() { return *unityAds_; }
ChartboostSdk& Services::chartboost() { return *chartboost_; }
StartAppSdk& Services::startApp() { return *startApp_; }
IronSourceSdk& Services::ironSource() { return *ironSource_; }
AppLovinSdk& Services::appLovin() { return *appLovin_; }
FacebookAppEvents& Services::facebook() { return *facebook_; }
Flurry& Services::flurry() { return *flurry_; }
PackageManager& Services::packageManager() { return *packages_; }

// The name must match exactly; an unknown one throws std::out_of_range.
SandboxAdNetwork& Services::sandboxNetwork(std::string_view name) {
  for (auto& n : networks_)
    if (n->name() == name) return *n;
  throw std::out_of_range("no sandbox ad network " + std::string(name));
}

void Services::beginFrame() {
  if (!movies_->isPlaying()) return;
  if (world().system<Input>().primaryPointerDown()) movies_->touch();
}

void Services::afterUpdate() { advance(world().time().unscaledDeltaTime()); }

void Services::advance(double realSeconds) {
  // The clock moves first, so analytics already has the new time during the calls below.
  realTime_ += realSeconds;
  facebook_->advance();
  for (auto& n : networks_) n->advance(realSeconds);
  overlay_->advance(realSeconds);
  movies_->advance(realSeconds);
}

}  // namespace platform
