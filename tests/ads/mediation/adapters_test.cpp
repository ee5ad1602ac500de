// The network adapters on the sandbox SDKs, and the faults they were mended against.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_manager_main_menu.h"
#include "ads/mediation/ads_startapp_ad_controller.h"
#include "ads/mediation/ads_unity_ads_controller.h"
#include "ads/mediation/applovin_main_menu.h"

namespace {

using adtest::AdRun;
using adtest::allFilled;
using MxtAdSdk::live;
using platform::AdKind;

// Keeps the order of the requests, so a test can compare the whole walk through the ad units,
// including that nothing follows the last one.
std::vector<std::string> unitsLoaded(platform::SandboxAdNetwork& net, AdKind kind) {
  std::vector<std::string> out;
  for (auto& r : net.loadRequests())
    if (r.kind == kind) out.push_back(r.adUnit);
  return out;
}

// With fill 0 each failed load leads to the next unit. The exact list after 3 s shows that the
// third failure starts no new round; only a later LoadInterstitial call does, beginning at the
// custom unit again.
TEST(Adapters, AudienceNetworkInterstitialWalksCustomMiddleLastThenStopsAndStartsOverLater) {
  AdRun run(adtest::Attrs{{"FBInterestial_CustomID", "fb-custom"},
                          {"FBInterestialID", "fb-middle"},
                          {"FBInterestial_AllID", "fb-last"}},
            allFilled(0.0));
  run.seconds(3);
  EXPECT_EQ(unitsLoaded(run.net("fb"), AdKind::Interstitial),
            (std::vector<std::string>{"fb-custom", "fb-middle", "fb-last"}));
  auto* fb = live(MxtAdSdk::AdsFBInterstitialController::instance);
  fb->LoadInterstitial();
  run.seconds(0.1);
  EXPECT_EQ(unitsLoaded(run.net("fb"), AdKind::Interstitial).back(), "fb-custom");
}

// Both units are configured, yet only "adm-last" is asked for: unlike the Audience Network
// adapter, this one does not move to another unit after a failure.
TEST(Adapters, AdMobInterstitialFailureTriggersNoSecondLoad) {
  AdRun run(adtest::Attrs{{"AdmobInter", "adm-last"}, {"AdmobInter_Custom", "adm-custom"}}, allFilled(0.0));
  run.seconds(3);
  EXPECT_EQ(unitsLoaded(run.net("admob"), AdKind::Interstitial), std::vector<std::string>{"adm-last"});
}

TEST(Adapters, AudienceNetworkShowAlwaysStartsANewLoadAndTheShownAdStaysUpUntilClosed) {
  AdRun run;
  run.seconds(3);
  auto* fb = live(MxtAdSdk::AdsFBInterstitialController::instance);
  ASSERT_TRUE(fb->isLoaded);
  // Start-up has already loaded at least once, so the checks count from here. No frame runs
  // between the show and the next check, so the new load must start inside ShowInterstitial
  // itself.
  const int loads = run.net("fb").loadCount(AdKind::Interstitial);
  fb->ShowInterstitial();
  EXPECT_EQ(run.net("fb").loadCount(AdKind::Interstitial), loads + 1);
  run.seconds(2);  // the adapter has a new ad object by now
  ASSERT_TRUE(run.overlay().top()) << "the shown ad went away with the object the adapter replaced";
  EXPECT_EQ(run.overlay().top()->network, "Audience Network");
  run.closeAd();
  EXPECT_FALSE(run.overlay().isShowing());
  fb->ShowInterstitial();  // loaded again meanwhile
  // One load per show: the first call added one and this one adds the second, whether or not an ad
  // was ready.
  EXPECT_EQ(run.net("fb").loadCount(AdKind::Interstitial), loads + 2);
}

TEST(Adapters, NormalBannerLoadedUnwantedStaysHiddenUntilShownWithoutANewRequest) {
  AdRun run;
  run.seconds(3);
  auto* admob = live(MxtAdSdk::AdsManagerMainMenu::instance);
  // The flag is set although no banner is visible: it stands for a loaded banner, which
  // request_normal_banner then only has to reveal.
  ASSERT_TRUE(admob->checknormalbanner);
  EXPECT_EQ(run.overlay().visibleBannerCount(), 0);
  const int loads = run.net("admob").loadCount(AdKind::Banner);
  admob->request_normal_banner();
  EXPECT_EQ(run.net("admob").loadCount(AdKind::Banner), loads);
  EXPECT_EQ(run.overlay().visibleBannerCount(), 1);
}

TEST(Adapters, BigBannerIsAMediumRectangleAtTheTopCorner) {
  AdRun run;
  MxtAdSdk::AdsManagerMainMenu::request_Big_banner(run.world, "big-id");
  run.seconds(1);
  EXPECT_TRUE(*MxtAdSdk::AdsManagerMainMenu::IsBigBannerShowing);
  // The list can also hold banners that are loaded but hidden, such as the normal one, so the big
  // banner is picked by its visibility.
  const platform::TestAdOverlay::Banner* big = nullptr;
  for (auto& b : run.overlay().banners())
    if (b.visible) big = &b;
  ASSERT_TRUE(big);
  EXPECT_EQ(big->placement, "top-left");
  // A medium rectangle is 300 by 250 units; the overlay reports it at twice that size, 600 by 500.
  EXPECT_EQ(big->width, 600);
  EXPECT_EQ(big->height, 500);
}

TEST(Adapters, UnityInterstitialAskedTwiceWhileUnreadyShowsOneAd) {
  AdRun run(adtest::Attrs{}, [] {
    auto f = allFilled(1.0);
    // Keeps Unity unready when both calls come, so each has to wait instead of showing at once.
    f["unityad"]["interstitial"]["latency"] = 2.0;
    return f;
  }());
  auto* unity = live(MxtAdSdk::AdsUnityAdsController::instance);
  ASSERT_FALSE(unity->is_unityadready());
  unity->show_interestAd();
  unity->show_interestAd();
  run.seconds(2.3);  // ready at 2 s, seen at the next 0.25 s check
  EXPECT_EQ(run.net("unityad").showCount(AdKind::Interstitial), 1);
  run.closeAd();
  // Leaves time for a show still queued from the second call to appear after the first ad is
  // closed.
  run.seconds(3);
  EXPECT_EQ(run.net("unityad").showCount(AdKind::Interstitial), 1);
}

// The same ad is closed early and then watched to its end. Only the second adds a reward event, so
// the count goes from 0 to 1.
TEST(Adapters, UnityRewardedResultsGrantOnlyAFinishedVideo) {
  AdRun run;
  run.seconds(2);
  auto* unity = live(MxtAdSdk::AdsUnityAdsController::instance);
  unity->ShowRewardedAd();
  run.world.frame();
  run.closeAd(false);
  EXPECT_TRUE(run.logged("The unity reward ad was skipped before reaching the end."));
  EXPECT_EQ(run.events("Video Reward"), 0);
  run.seconds(2);
  unity->ShowRewardedAd();
  run.world.frame();
  run.closeAd(true);
  EXPECT_EQ(run.events("Video Reward"), 1);
}

TEST(Adapters, StartAppInterstitialIsNotAvailableOnceShown) {
  AdRun run(adtest::Attrs{{"GpAdOrder", "startapp"}}, [] {
    auto f = allFilled(0.0);
    // StartApp alone can fill, and its 30 s latency outlasts the test. Loads therefore finish only
    // when completed by hand, and the one after the show stays pending.
    f["startapp"]["interstitial"] = {{"fill", 1.0}, {"latency", 30.0}};
    return f;
  }());
  auto* startApp = live(MxtAdSdk::AdsStartappAdController::instance);
  // The start-up load is still on its way: complete it by hand.
  ASSERT_TRUE(run.net("startapp").completeLoad(AdKind::Interstitial, true));
  run.world.frame();
  ASSERT_TRUE(startApp->is_interstAvailable);
  run.controller().Load_Instertitial_GP_Ad();
  EXPECT_EQ(run.events("ADShow StartApp"), 1);
  EXPECT_FALSE(startApp->is_interstAvailable);
  run.closeAd();
  // The next load has not arrived: the next request is no "shown" StartApp ad.
  run.controller().Load_Instertitial_GP_Ad();
  // Still 1 from the first request: had the flag stayed set after the show, this second request
  // would be counted as a shown StartApp ad. It ends in the fallback chain instead, whose three
  // failures are counted next.
  EXPECT_EQ(run.events("ADShow StartApp"), 1);
  EXPECT_EQ(run.events("ADShow Not AT ALL"), 3);
}

TEST(Adapters, AppLovinBannerFlagFollowsOnlyBannerEventsWhileTheBannerIsWanted) {
  AdRun run;
  auto* al = live(MxtAdSdk::ApplovinMainMenu::ApplovinMainMenu_ins);
  auto& c = run.controller();
  // Handed straight to the adapter, before ShowBanner, to show that a loaded banner alone does not
  // set the controller's flag.
  al->onAppLovinEventReceived("LOADED", AdKind::Banner);
  EXPECT_FALSE(c.is_ApLovinbaner) << "the banner is not meant to be shown";
  al->ShowBanner();
  run.seconds(1);  // the banner loads and reports
  EXPECT_TRUE(c.is_ApLovinbaner);
  al->onAppLovinEventReceived("LOADFAILED", AdKind::Interstitial);
  EXPECT_TRUE(c.is_ApLovinbaner) << "an interstitial's event is not the banner's";
  // Sends real interstitial events through the SDK, whereas the call above passed one in by hand;
  // neither may touch the banner flag.
  run.world.system<platform::Services>().appLovin().preloadInterstitial();
  run.seconds(1);
  EXPECT_TRUE(c.is_ApLovinbaner);
  al->onAppLovinEventReceived("REWARDAPPROVEDINFO|10|coins", AdKind::Rewarded);
  EXPECT_TRUE(run.logged("Rewarded 10 coins"));
  // The amount is not a number, and the event must be survived. The zero below covers the valid
  // "10" event too: that one is logged but gives no reward by itself.
  al->onAppLovinEventReceived("REWARDAPPROVEDINFO|ten|coins", AdKind::Rewarded);
  EXPECT_EQ(run.events("Video Reward"), 0);
}

}  // namespace
