// The mediation controller on the real adapters and the sandbox networks.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/ads_startapp_ad_controller.h"
#include "ads/mediation/house_ad_hooks.h"

namespace {

using adtest::AdRun;
using adtest::allFilled;
using MxtAdSdk::AdsMainManagerController;
using platform::AdKind;

// While a test runs, the house ad is available (its first picture cached) or not.
class HouseAdAvailable {
 public:
  explicit HouseAdAvailable(bool available) {
    MxtAdSdk::HouseAdHooks hooks;
    hooks.fullScreenFirstAvailable = [available](platform::World&) { return available; };
    previous_ = MxtAdSdk::HouseAdHooks::install(std::move(hooks));
  }
  ~HouseAdAvailable() { MxtAdSdk::HouseAdHooks::install(std::move(previous_)); }

 private:
  MxtAdSdk::HouseAdHooks previous_;
};

TEST(MediationController, ListWalkShowsTheFirstReadyNetworkAndRequestsFromThoseBefore) {
  AdRun run(adtest::Attrs{{"GpAdOrder", "bogus,admob,fb,chartboost"}}, [] {
    auto f = allFilled(1.0);
    f["admob"]["interstitial"]["fill"] = 0.0;
    return f;
  }());
  run.seconds(3);
  const int admobLoads = run.net("admob").loadCount(AdKind::Interstitial);
  run.controller().Load_Instertitial_GP_Ad();
  EXPECT_EQ(run.events("ADShow Facebook"), 1);
  EXPECT_EQ(run.events("ADShow Not AT ALL"), 0);
  EXPECT_EQ(run.net("admob").loadCount(AdKind::Interstitial), admobLoads + 1) << "the unready network before it loads";
  EXPECT_EQ(run.net("chartboost").showCount(AdKind::Interstitial), 0) << "the walk stops at the first ad shown";
  ASSERT_TRUE(run.overlay().top());
  EXPECT_EQ(run.overlay().top()->network, "Audience Network");
}

TEST(MediationController, EveryNetworkUnreadyWalksThreeTimesThenRunsTheFallbackChain) {
  AdRun run(adtest::Attrs{{"GpAdOrder", "admob,fb,chartboost,ironsource,applovin,startapp,unityad"}}, allFilled(0.0));
  run.seconds(5);  // the start-up loads have all failed
  const int admob = run.net("admob").loadCount(AdKind::Interstitial);
  const int fb = run.net("fb").loadCount(AdKind::Interstitial);
  const int chartboost = run.net("chartboost").loadCount(AdKind::Interstitial);
  run.controller().Load_Instertitial_GP_Ad();
  // Objects made anew per load (AdMob, Audience Network) show every request; the others keep
  // one pending load, which the SDK does not start twice.
  EXPECT_EQ(run.net("admob").loadCount(AdKind::Interstitial), admob + 3);
  EXPECT_EQ(run.net("fb").loadCount(AdKind::Interstitial), fb + 3);
  EXPECT_EQ(run.net("chartboost").loadCount(AdKind::Interstitial), chartboost + 1);
  // StartApp and the house ad in turn, three times each, six attempts in all.
  EXPECT_EQ(run.logCount("static fullscreen AD"), 3);
  EXPECT_EQ(run.events("ADShow Not AT ALL"), 3);
  EXPECT_FALSE(run.overlay().isShowing());
  EXPECT_EQ(run.controller().lastattempt, 2);
  EXPECT_EQ(run.controller().countlastattempt, 0);
}

TEST(MediationController, EmptyOrUnknownListsGoStraightToTheFallbackAndLogOnlyItsLines) {
  for (const char* order : {"", "unity,,mopub"}) {
    SCOPED_TRACE(order);
    AdRun run(adtest::Attrs{{"SelectionAdOrder", order}}, allFilled(0.0));
    run.seconds(3);
    run.controller().Load_Instertitial_Selection_Ad();
    EXPECT_EQ(run.logCount("static fullscreen AD"), 3);
    EXPECT_EQ(run.events("ADShow Not AT ALL"), 3);
  }
}

TEST(MediationController, FallbackChainShowsTheHouseAdOnceAndCarriesItsStepToTheNextCall) {
  HouseAdAvailable house(true);
  AdRun run(adtest::Attrs{{"ExitAdOrder", ""}, {"DisableStartApp", "true"}}, allFilled(0.0));
  MxtAdSdk::ZorvikAds::arlistfullinster = std::vector<std::string>{"http://h/com.other.game.png"};
  // The StartApp step is disabled: it counts the attempt and stops there.
  run.controller().Load_Instertitial();
  EXPECT_EQ(run.events("ADShow fullscreen"), 0);
  EXPECT_EQ(run.controller().lastattempt, 1);
  // The next call goes on with the house ad, over the current scene.
  run.controller().Load_Instertitial();
  EXPECT_EQ(run.events("ADShow fullscreen"), 1);
  // A second request before the house-ad scene is up loads no second one.
  run.controller().Load_BuitinInstertitial_real();
  run.controller().Load_BuitinInstertitial_real();
  run.world.frame();
  int houseScenes = 0;
  for (auto& s : run.world.loadedScenes()) houseScenes += s->buildIndex() == MxtAdSdk::kHouseAdSceneIndex;
  EXPECT_EQ(houseScenes, 1);
  // And none while it is up.
  run.controller().Load_BuitinInstertitial_real();
  run.controller().Load_BuitinInstertitial_real();
  run.world.frame();
  houseScenes = 0;
  for (auto& s : run.world.loadedScenes()) houseScenes += s->buildIndex() == MxtAdSdk::kHouseAdSceneIndex;
  EXPECT_EQ(houseScenes, 1);
}

TEST(MediationController, RoundRobinResumesAtTheSlotAfterTheLastOneTried) {
  AdRun run(adtest::Attrs{{"AD_RoundRobin", "true"}}, [] {
    auto f = allFilled(0.0);
    f["chartboost"]["interstitial"]["fill"] = 1.0;
    return f;
  }());
  run.seconds(3);
  auto& c = run.controller();
  // EXIT from slot 1: an empty slot costs one attempt and asks no network.
  c.count_Network = 1;
  const int fb = run.net("fb").loadCount(AdKind::Interstitial);
  c.Load_Instertitial();  // slot 1 (nothing), 2 Unity (unready), 3 Chartboost: shown
  EXPECT_EQ(run.events("Chartboost Ad show"), 1);
  EXPECT_EQ(c.count_Network, 4);
  EXPECT_EQ(c.max_attempt, 0);
  EXPECT_EQ(run.net("fb").loadCount(AdKind::Interstitial), fb);
  // Nothing else is ready: 18 failed slots from slot 4, then the fallback chain.
  run.closeAd();
  run.seconds(0.1);  // Chartboost is caching again
  c.Load_Instertitial_GP_Ad();
  EXPECT_EQ(run.events("ADShow Not AT ALL"), 3);
  EXPECT_EQ(c.max_attempt, 0);
  EXPECT_EQ(c.count_Network, (4 + 18) % 8);
}

TEST(MediationController, BannerRoundRobinAfterAFailedTurnStartsWithAudienceNetwork) {
  AdRun run(adtest::Attrs{{"AD_BannerRoundRobin", "true"}}, allFilled(0.0));
  run.seconds(3);
  auto& c = run.controller();
  c.Load_Banner_Ad();
  EXPECT_EQ(c.ban_attempt, 1);
  EXPECT_EQ(run.events("NotATALL Banner"), 1);
  // AppLovin's banner is up: shown, and AdMob comes next.
  c.is_ApLovinbaner = true;
  c.Load_Banner_Ad();
  EXPECT_EQ(run.events("ADShow Banner applovin"), 1);
  EXPECT_EQ(c.ban_attempt, 0);
  // A banner is showing: nothing more is asked for.
  c.Load_Banner_Ad();
  EXPECT_EQ(run.events("First Banner"), 2);
}

TEST(MediationController, BannerWalkShowsTheLoadedAdMobBannerWhereTheConfigurationPutsIt) {
  AdRun run(adtest::Attrs{{"BannerAdOrder", "fb,admob"}, {"FBBannerID", "fbb"}}, [] {
    auto f = allFilled(1.0);
    f["fb"]["banner"]["fill"] = 0.0;
    return f;
  }());
  run.seconds(3);
  EXPECT_EQ(run.overlay().visibleBannerCount(), 0) << "a loaded normal banner waits for the controller";
  run.controller().Load_Banner_Ad();
  EXPECT_EQ(run.events("ADShow Banner Admob"), 1);
  ASSERT_EQ(run.overlay().visibleBannerCount(), 1);
  for (auto& b : run.overlay().banners())
    if (b.visible) {
      EXPECT_EQ(b.network, "AdMob");
      EXPECT_EQ(b.placement, "bottom");
    }
  run.controller().hide_Banner();
  EXPECT_EQ(run.overlay().visibleBannerCount(), 0);
}

TEST(MediationController, RewardIsGivenOncePerWatchedVideoAndNeverForAClosedOne) {
  AdRun run(adtest::Attrs{{"RewardVideoAdOrder", "admob"}});
  run.seconds(3);
  int rewards = 0;
  AdsMainManagerController::videocomplete->add([&] { ++rewards; });
  run.controller().loadReward_VideoAd();
  run.closeAd(true);
  EXPECT_EQ(rewards, 1);
  // Asked for again and again: the shared video object still has one set of handlers.
  auto* admob = MxtAdSdk::live(MxtAdSdk::AdsManagerMainMenu::instance);
  for (int i = 0; i < 3; ++i) admob->request_rewardvideo();
  run.seconds(3);
  run.controller().loadReward_VideoAd();
  run.closeAd(true);
  EXPECT_EQ(rewards, 2);
  admob->request_rewardvideo();
  run.seconds(3);
  run.controller().loadReward_VideoAd();
  run.closeAd(false);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(run.events("Video Reward"), 2);
}

TEST(MediationController, RewardWithoutSubscribersStillCountsAndPreloads) {
  AdRun run(adtest::Attrs{}, allFilled(0.0));
  run.seconds(3);
  const int fb = run.net("fb").loadCount(AdKind::Rewarded);
  run.controller().give_Reward();
  EXPECT_EQ(run.events("Video Reward"), 1);
  EXPECT_TRUE(run.logged("Manager Controller Give Reward."));
  EXPECT_TRUE(run.logged("fb-FalseUn-FalseSt-FalseAd-FalseMp-irsFalse"));
  EXPECT_EQ(run.net("fb").loadCount(AdKind::Rewarded), fb + 1);
}

TEST(MediationController, NativePriorityByPanelTag) {
  AdRun run(adtest::Attrs{
      {"NativeAdOrderLoading", "admob,fb"}, {"NativeAdOrder", "fb"}, {"NativeAdOrderPanal", "unknownnet"}});
  EXPECT_EQ(AdsMainManagerController::Get_Native_Priority(run.world, "Splash"), "fb");
  EXPECT_EQ(AdsMainManagerController::Get_Native_Priority(run.world, "Panal"), "unknownnet");
  EXPECT_EQ(AdsMainManagerController::Get_Native_Priority(run.world, "Loading"), "admob");
  EXPECT_EQ(AdsMainManagerController::Get_Native_Priority(run.world, "Anything"), "admob");
  EXPECT_TRUE(run.logged("********************************** tag Anything"));
  EXPECT_EQ(run.controller().get_adnetworkname(5, 9), "no_namefound");
}

TEST(MediationController, SeamsWithoutAnAdManagerDoNothing) {
  AdRun run(adtest::Attrs{}, allFilled(1.0), false);
  AdsMainManagerController::Load_Banner_Ad(run.world);
  AdsMainManagerController::loadReward_VideoAd(run.world);
  AdsMainManagerController::Load_Interstitial(run.world, MxtAdSdk::AdType::GP);
  run.seconds(1);
  EXPECT_FALSE(run.overlay().isShowing());
  EXPECT_EQ(run.overlay().visibleBannerCount(), 0);
}

TEST(MediationController, CallbacksAfterTheAdManagerIsGoneReachNothing) {
  AdRun run(adtest::Attrs{}, allFilled(1.0));
  run.controller().loadReward_VideoAd();  // loads pending everywhere
  run.world.destroy(run.controller().gameObject());
  run.seconds(3);  // load outcomes and events arrive for adapters that are gone
  EXPECT_EQ(MxtAdSdk::live(AdsMainManagerController::instance), nullptr);
  AdsMainManagerController::Load_Banner_Ad(run.world);
}

}  // namespace
