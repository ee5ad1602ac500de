#pragma once
// The mediation controller: decides which ad network serves each ad the game asks for. It walks
// the configured network order of the kind of ad (three passes for interstitials and the splash
// ad, one for banners and rewarded videos), or rotates over fixed network slots when the
// configuration asks for round-robin, shows the first network whose ad is ready, asks the
// networks that were not ready to load one for next time, and falls back to StartApp and to the
// full-screen house ad. Every shown ad is counted with an analytics event.
//
// It sits on the ad manager object with every network adapter, publishes itself in `instance`
// and survives scene changes. The static seams (taking the World) forward to the live instance
// and do nothing while there is none.
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/mediation/ad_type.h"
#include "ads/mediation/live_instance.h"
#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace platform {
class World;
}

namespace MxtAdSdk {

class AdsMainManagerController : public platform::Component {
 public:
  using AdType = MxtAdSdk::AdType;
  static constexpr const char* kNoName = "no_namefound";
  // Order lists (mp_id) of the configuration.
  static constexpr int kBannerList = 3, kRewardedList = 4, kSplashList = 8;
  static constexpr int kWalkPasses = 3;

  static inline LiveInstance<AdsMainManagerController> instance{};
  // Raised when a house ad is closed.
  static inline platform::RunStatic<platform::Signal<>> crossbtn{};
  // Raised when a rewarded video was watched to its end.
  static inline platform::RunStatic<platform::Signal<>> videocomplete{};
  // A native ad panel is up in place of a banner.
  static inline platform::RunStatic<bool> is_nativebanercheck{false};

  int32_t total_AdNetwork = 8;
  int32_t count_Network = 0;
  int32_t max_attempt = 0;
  int32_t total_attempt = 18;
  int32_t lastattempt = 0;
  int32_t countlastattempt = 0;
  int32_t lasttotalattempt = 6;
  int32_t ban_attempt = 0;
  bool is_admobbaner = false;
  bool is_facebookbaner = false;
  bool is_ApLovinbaner = false;
  bool is_unitybanner = false;

  void awake() override;
  void start() override;

  void Load_Instertitial_Selection_Ad();
  void Load_Instertitial_GP_Ad();
  void Load_Instertitial();
  void Load_BuitinInstertitial_real();
  void Load_Banner_Ad();
  void hide_Banner();
  void loadReward_VideoAd();
  void Request_RewardedVideoAd();
  void give_Reward();
  void Load_Splash_Ad();
  std::string Get_Native_Priority(std::string tag);
  std::string get_adnetworkname(int32_t mp_id, int32_t order) const;

  // Seams.
  static void Load_Banner_Ad(platform::World& world);
  static void hide_Banner(platform::World& world);
  static void loadReward_VideoAd(platform::World& world);
  static void give_Reward(platform::World& world);
  static void Load_Splash_Ad(platform::World& world);
  static void Load_Interstitial(platform::World& world, AdType type);
  static std::string Get_Native_Priority(platform::World& world, std::string_view tag);
  static void removeall_rewardevent() { videocomplete->clear(); }
  static void raise_fullinster_crossbtn_Event(platform::World& world);
  static bool adManagerExists(platform::World& world) { return live(instance) != nullptr; }
  // The interstitial loads the boot loader makes right after creating the ad manager: AdMob,
  // Audience Network, Chartboost, IronSource, AppLovin and StartApp.
  static void cacheStartupInterstitials(platform::World& world);

  // The full-screen house ad can be shown (a list entry and its first picture cached).
  bool houseAdAvailable();
  // Hides every banner and puts the house-ad scene over the current one (never a second one).
  void showHouseAd();

 private:
  enum class Step { Shown, NotReady, Unknown };
  enum class StepMode { Walk, RoundRobin, Splash };
  void interstitialWalk(int mp_id);
  void interstitialRoundRobin(AdType type);
  Step interstitialStep(std::string_view key, StepMode mode);
  bool roundRobinSlot(AdType type, int slot);
  Step bannerStep(std::string_view key);
  bool bannerRoundRobin();
  Step rewardedStep(std::string_view key);
  bool rewardedSequence();
  const std::string* networkAt(int32_t mp_id, int32_t order) const;
  void event(std::string_view name);
};

}  // namespace MxtAdSdk
