/*
 * Runs each simulated ad SDK on top of the shared sandbox network and checks that they behave
 * alike in spite of different interfaces. A table of factories wraps every SDK in a Driver with
 * the same load, ready and show steps, so one test body covers them all; later tests deal with
 * features of a single SDK. A test loads, advances the network past the latency, shows, advances
 * the overlay for viewing time and closes the ad. Handlers write into an Events object that the
 * test owns. The last tests follow IronSource's retries after failed loads over simulated time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_networks/sandbox_admob.h"
#include "platform/services/ad_networks/sandbox_applovin.h"
#include "platform/services/ad_networks/sandbox_audience_network.h"
#include "platform/services/ad_networks/sandbox_chartboost.h"
#include "platform/services/ad_networks/sandbox_ironsource.h"
#include "platform/services/ad_networks/sandbox_startapp.h"
#include "platform/services/ad_networks/sandbox_unity_ads.h"

namespace platform {
namespace {

// Starts from the default settings of the named network, so it has the kinds of ad that network
// supports, and then fixes the values tests count on: loads take 0.5 s and ads last 4 s.
std::shared_ptr<SandboxAdNetwork> makeNetwork(const std::string& name, double fill) {
  SandboxNetworkSettings s = SandboxAdConfig().network(name);
  for (auto& [kind, k] : s.kinds) {
    k.fill = fill;
    k.latency = 0.5;
    k.duration = 4.0;
  }
  return std::make_shared<SandboxAdNetwork>(name, s, std::make_shared<TestAdOverlay>());
}

// Collects what an SDK reported. Rewards are counted apart from the texts, so that a reward given
// twice shows up as 2.
struct Events {
  std::vector<std::string> list;
  int rewards = 0;
  void add(std::string e) { list.push_back(std::move(e)); }
  bool has(const std::string& e) const { return std::find(list.begin(), list.end(), e) != list.end(); }
};

// One object fills all three listener roles, so load, display and video events end up in the same
// list. It does not own the Events it points to, which must outlive the ad's callbacks.
struct StartAppEvents : StartAppSdk::AdEventListener, StartAppSdk::AdDisplayListener, StartAppSdk::VideoListener {
  Events* ev;
  std::function<void()> onReceive;
  explicit StartAppEvents(Events* e) : ev(e) {}
  void onReceiveAd() override {
    ev->add("loaded");
    if (onReceive) onReceive();
  }
  void onFailedToReceiveAd(const std::string& e) override { ev->add("failed:" + e); }
  void adHidden() override { ev->add("closed"); }
  void adDisplayed() override { ev->add("opened"); }
  void adClicked() override { ev->add("clicked"); }
  void onVideoCompleted() override { ev->rewards++; }
};

// One network's interstitial (or rewarded video) as the ad layer drives it.
struct Driver {
  std::string network;
  // False means that the driver passes on no such event, and the tests then skip the matching
  // check.
  bool reportsLoad, reportsClose;
  // The handlers set up here keep a reference to the Events argument, so it must stay alive while
  // the network or overlay is advanced. It can be called again on the same Driver, as the reward
  // test does.
  std::function<void(Events&)> load;
  std::function<bool()> ready;
  std::function<void()> show;
  // A shared_ptr to void can own any type and still destroys it properly, so each driver can keep
  // its own set of objects alive.
  std::shared_ptr<void> keep;  // the SDK and its ad objects
};

using Factory = std::function<Driver(std::shared_ptr<SandboxAdNetwork>, AdKind)>;

// One row per SDK. The name is also used to look up the network settings and is expected in the
// ad's caption, so it must match the network's name exactly.
std::vector<std::pair<std::string, Factory>> factories() {
  return {
      {"AdMob",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxAdMob>(net);
         if (kind == AdKind::Rewarded) {
           // This is a reference into the SDK object and stays valid because the Driver's last
           // member holds the SDK.
           auto& v = sdk->rewardBasedVideo();
           // The flag is shared because the lambda cannot change its own captured copies and may
           // itself be copied by std::function.
           auto once = std::make_shared<bool>(false);
           return Driver{
               "AdMob",
               true,
               true,
               [&v, once](Events& e) {
                 // These events gather handlers instead of replacing them. On a second load only
                 // the request is repeated; registering again would count one reward twice.
                 if (std::exchange(*once, true)) return v.loadAd("reward-unit");
                 v.onAdLoaded.add([&e] { e.add("loaded"); });
                 v.onAdFailedToLoad.add([&e](const std::string& m) { e.add("failed:" + m); });
                 v.onAdClosed.add([&e] { e.add("closed"); });
                 // A reward with any amount other than 10 adds 100, so a wrong amount cannot pass
                 // as the single reward the test expects.
                 v.onAdRewarded.add([&e](const AdMobSdk::Reward& r) { e.rewards += r.amount == 10 ? 1 : 100; });
                 v.loadAd("reward-unit");
               },
               [&v] { return v.isLoaded(); },
               [&v] { v.show(); },
               sdk};
         }
         // A shared pointer is needed because std::function requires captures that can be copied,
         // and three lambdas use the same ad.
         std::shared_ptr<AdMobSdk::Interstitial> ad = sdk->createInterstitial("inter-unit");
         return Driver{"AdMob",
                       true,
                       true,
                       [ad](Events& e) {
                         // These are single slots that are assigned, so loading again replaces the
                         // handlers and needs no guard.
                         ad->onAdLoaded = [&e] { e.add("loaded"); };
                         ad->onAdFailedToLoad = [&e](const std::string& m) { e.add("failed:" + m); };
                         ad->onAdClosed = [&e] { e.add("closed"); };
                         ad->loadAd();
                       },
                       [ad] { return ad->isLoaded(); },
                       [ad] { ad->show(); },
                       std::make_shared<std::pair<decltype(sdk), decltype(ad)>>(sdk, ad)};
       }},
      {"Audience Network",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxAudienceNetwork>(net);
         if (kind == AdKind::Rewarded) {
           std::shared_ptr<AudienceNetworkSdk::RewardedVideoAd> ad = sdk->createRewardedVideoAd("fb-video");
           return Driver{"Audience Network",
                         true,
                         true,
                         [ad](Events& e) {
                           ad->onLoaded = [&e] { e.add("loaded"); };
                           ad->onFailed = [&e](const std::string& m) { e.add("failed:" + m); };
                           ad->onClosed = [&e] { e.add("closed"); };
                           // Completion carries no amount here, so each finished video simply
                           // counts as one reward.
                           ad->onCompleted = [&e] { e.rewards++; };
                           ad->loadAd();
                         },
                         [ad] { return ad->isValid(); },
                         [ad] { ad->show(); },
                         std::make_shared<std::pair<decltype(sdk), decltype(ad)>>(sdk, ad)};
         }
         std::shared_ptr<AudienceNetworkSdk::InterstitialAd> ad = sdk->createInterstitialAd("fb-inter");
         return Driver{"Audience Network",
                       true,
                       true,
                       [ad](Events& e) {
                         ad->onLoaded = [&e] { e.add("loaded"); };
                         ad->onFailed = [&e](const std::string& m) { e.add("failed:" + m); };
                         ad->onClosed = [&e] { e.add("closed"); };
                         ad->loadAd();
                       },
                       [ad] { return ad->isValid(); },
                       [ad] { ad->show(); },
                       std::make_shared<std::pair<decltype(sdk), decltype(ad)>>(sdk, ad)};
       }},
      {"Unity Ads",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxUnityAds>(net);
         std::string placement = kind == AdKind::Rewarded ? "rewardedVideo" : "video";
         // The show step receives no Events, so load leaves the address in this shared slot for
         // the result callback to use. Load therefore has to come before show.
         auto events = std::make_shared<Events*>(nullptr);
         return Driver{"Unity Ads",
                       false,
                       true,
                       [sdk, events](Events& e) {
                         *events = &e;
                         // There is no load call for a placement; initialising the SDK is what
                         // starts its loads.
                         sdk->initialize("game-id", false);
                       },
                       [sdk, placement] { return sdk->isReady(placement); },
                       [sdk, placement, events] {
                         auto content = sdk->getPlacementContent(placement);
                         // Showing unready content would report Failed, which the callback below
                         // would record as a closed ad, so the driver stops here.
                         if (!content->isShowable()) return;
                         content->show([events](UnityAdsSdk::ShowResult r) {
                           (*events)->add("closed");
                           // The callback runs for any result, but only a finished video earns the
                           // reward.
                           if (r == UnityAdsSdk::ShowResult::Finished) (*events)->rewards++;
                         });
                       },
                       sdk};
       }},
      {"Chartboost",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxChartboost>(net);
         const std::string loc = ChartboostSdk::kDefaultLocation;
         if (kind == AdKind::Rewarded)
           return Driver{"Chartboost",
                         false,
                         false,
                         [sdk, loc](Events& e) {
                           // Handlers add up here as well, so one is registered only while the
                           // list is empty, and a second load leaves it alone.
                           if (sdk->didCompleteRewardedVideo.empty())
                             sdk->didCompleteRewardedVideo.add([&e](const std::string& l, int amount) {
                               // A reward counts only with the expected location and amount;
                               // anything else leaves the count at 0 and fails the test.
                               if (l == "Default" && amount == 10) e.rewards++;
                             });
                           sdk->cacheRewardedVideo(loc);
                         },
                         [sdk, loc] { return sdk->hasRewardedVideo(loc); },
                         [sdk, loc] { sdk->showRewardedVideo(loc); },
                         sdk};
         return Driver{"Chartboost",
                       false,
                       false,
                       [sdk, loc](Events&) { sdk->cacheInterstitial(loc); },
                       [sdk, loc] { return sdk->hasInterstitial(loc); },
                       [sdk, loc] { sdk->showInterstitial(loc); },
                       sdk};
       }},
      {"StartApp",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxStartApp>(net);
         // A slot holding the current listener. Each load puts a new one in it, and the ready and
         // show steps, made earlier, find it through the shared slot.
         auto listener = std::make_shared<std::shared_ptr<StartAppEvents>>();
         auto mode = kind == AdKind::Rewarded ? StartAppSdk::AdMode::RewardedVideo : StartAppSdk::AdMode::FullPage;
         return Driver{"StartApp",
                       true,
                       true,
                       [sdk, listener, mode](Events& e) {
                         *listener = std::make_shared<StartAppEvents>(&e);
                         sdk->setVideoListener(*listener);
                         sdk->loadAd(mode, *listener);
                       },
                       [listener] {
                         // Readiness is read from the listener: the ad is ready while "loaded" is
                         // the latest event, and no longer once it has opened or closed. The slot
                         // is empty until load has run, so this must not be called before it.
                         auto& l = (*listener)->ev->list;
                         return !l.empty() && l.back() == "loaded";
                       },
                       [sdk, listener] { sdk->showAd(*listener); },
                       sdk};
       }},
      {"IronSource",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxIronSource>(net);
         // The driver uses interstitials whichever kind is asked for; the reward test leaves this
         // network out.
         return Driver{"IronSource",
                       false,
                       false,
                       [sdk](Events&) { sdk->loadInterstitial(); },
                       [sdk] { return sdk->isInterstitialReady(); },
                       [sdk] { sdk->showInterstitial(); },
                       sdk};
       }},
      {"AppLovin",
       [](auto net, AdKind kind) {
         auto sdk = std::make_shared<SandboxAppLovin>(net);
         bool rewarded = kind == AdKind::Rewarded;
         return Driver{
             "AppLovin",
             true,
             true,
             [sdk, rewarded](Events& e) {
               // This SDK reports everything as one text. A failure carries no message, so the
               // driver writes the "No fill" that the shared test looks for, and the reward must
               // match in amount and currency to be counted.
               sdk->onEventReceived = [&e](const std::string& ev, AdKind) {
                 if (ev == "LOADED") e.add("loaded");
                 else if (ev == "LOADFAILED") e.add("failed:No fill");
                 else if (ev == "HIDDEN") e.add("closed");
                 else if (ev == "REWARDAPPROVEDINFO|10|coins") e.rewards++;
               };
               // The handler is set before the request, so no event of this load can be missed.
               if (rewarded) sdk->loadRewardedInterstitial();
               else sdk->preloadInterstitial();
             },
             [sdk, rewarded] { return rewarded ? sdk->isIncentInterstitialReady() : sdk->hasPreloadedInterstitial(); },
             [sdk, rewarded] {
               if (rewarded) sdk->showRewardedInterstitial();
               else sdk->showInterstitial();
             },
             sdk};
       }},
  };
}

TEST(SandboxNetworks, InterstitialLoadsAfterLatencyShowsMarkedTestAdAndCloses) {
  for (auto& [name, make] : factories()) {
    SCOPED_TRACE(name);
    auto net = makeNetwork(name, 1.0);
    Driver d = make(net, AdKind::Interstitial);
    Events e;
    d.load(e);
    // The load is due at 0.5 s: not ready after 0.4, ready after another 0.1.
    net->advance(0.4);
    EXPECT_FALSE(d.ready());
    net->advance(0.1);
    ASSERT_TRUE(d.ready());
    if (d.reportsLoad) {
      EXPECT_TRUE(e.has("loaded"));
    }
    d.show();
    ASSERT_NE(net->overlay().top(), nullptr);
    EXPECT_EQ(net->overlay().top()->caption, "TEST AD \xC2\xB7 " + name + " interstitial");
    if (name != "StartApp") {  // StartApp has no readiness query; ours follows its listener
      EXPECT_FALSE(d.ready()) << "a shown ad is used up";
    }
    // Gives the opened event its chance to go out before the ad is closed.
    net->advance(0);
    EXPECT_TRUE(net->overlay().closeTop());
    EXPECT_FALSE(net->overlay().isShowing());
    if (d.reportsClose) {
      EXPECT_TRUE(e.has("closed"));
    }
  }
}

TEST(SandboxNetworks, NoFillReportsTheErrorAndShowsNothing) {
  for (auto& [name, make] : factories()) {
    SCOPED_TRACE(name);
    // A fill of 0 makes every load fail, so the outcome does not depend on the seed.
    auto net = makeNetwork(name, 0.0);
    Driver d = make(net, AdKind::Interstitial);
    Events e;
    d.load(e);
    net->advance(0.5);
    EXPECT_FALSE(d.ready());
    if (d.reportsLoad) {
      EXPECT_TRUE(e.has("failed:No fill"));
    }
    // Show is called although nothing is ready, because the app may do the same; the screen has to
    // stay empty.
    d.show();
    EXPECT_FALSE(net->overlay().isShowing());
  }
}

TEST(SandboxNetworks, RewardOnlyForAVideoWatchedToTheEnd) {
  for (auto& [name, make] : factories()) {
    if (name == "IronSource") continue;  // its SDK reports no events to the game
    SCOPED_TRACE(name);
    auto net = makeNetwork(name, 1.0);
    Driver d = make(net, AdKind::Rewarded);
    Events e;
    d.load(e);
    net->advance(0.5);
    ASSERT_TRUE(d.ready());
    d.show();
    ASSERT_TRUE(net->overlay().isShowing());
    EXPECT_EQ(net->overlay().top()->kind, AdKind::Rewarded);
    net->advance(0);
    // Half of the 4 s video, so closing it now must give no reward.
    net->overlay().advance(2.0);
    net->overlay().closeTop();
    EXPECT_EQ(e.rewards, 0) << "closed after half of the video";

    // The first view used up the ad. Loading again on the same Driver also tests that handlers
    // were not registered twice.
    if (!d.ready()) {
      if (name != "Unity Ads") d.load(e);  // Unity Ads reloads by itself
      net->advance(0.5);
    }
    ASSERT_TRUE(d.ready());
    d.show();
    net->advance(0);
    net->overlay().advance(4.0);
    net->overlay().closeTop();
    net->advance(0);
    // The total covers both views: 0 for the one closed halfway and 1 for the full one. A doubled
    // handler would make it 2.
    EXPECT_EQ(e.rewards, 1);
  }
}

TEST(SandboxNetworks, AdMobBannerIsVisibleByItselfOnceLoaded) {
  auto net = makeNetwork("AdMob", 1.0);
  SandboxAdMob sdk(net);
  auto banner = sdk.createBannerView("banner-unit", AdMobSdk::AdSize::SmartBanner, AdMobSdk::AdPosition::Top);
  int loaded = 0;
  // The handler hides the banner from inside its own loaded callback. The SDK must make it visible
  // before the call and not again afterwards, or the count of 0 below would fail.
  banner->onAdLoaded = [&] {
    ++loaded;
    EXPECT_EQ(net->overlay().visibleBannerCount(), 1) << "already visible when the handler runs";
    banner->hide();
  };
  banner->loadAd();
  net->advance(0.5);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(net->overlay().visibleBannerCount(), 0);
  // Hiding did not use up the loaded ad, so it comes back without another load.
  banner->show();
  ASSERT_EQ(net->overlay().banners().size(), 1u);
  EXPECT_EQ(net->overlay().banners()[0].placement, "top");
  EXPECT_TRUE(net->overlay().banners()[0].visible);
  banner->destroy();
  EXPECT_TRUE(net->overlay().banners().empty());
  banner->show();  // harmless after destroy
}

TEST(SandboxNetworks, AudienceNativeAdTextsInteractionAndAdChoices) {
  auto net = makeNetwork("Audience Network", 1.0);
  SandboxAudienceNetwork sdk(net, 360, "https://ads.example.org/choices");
  auto ad = sdk.createNativeAd("native-id");
  int clicks = 0, impressions = 0;
  ad->onClicked = [&] { ++clicks; };
  ad->onImpression = [&] { ++impressions; };
  EXPECT_EQ(ad->body(), "") << "no texts before it loads";
  ad->loadAd();
  net->advance(0.5);
  ASSERT_TRUE(ad->isValid());
  EXPECT_EQ(ad->body(), "TEST AD \xC2\xB7 Audience Network native");
  EXPECT_FALSE(ad->callToAction().empty());
  EXPECT_FALSE(ad->sponsoredLabel().empty());
  EXPECT_EQ(ad->adChoicesLinkUrl(), "https://ads.example.org/choices");
  // Without the button as call-to-action: media view and icon only.
  ad->registerForInteraction("Panel/Media", "Panel/Icon");
  net->advance(0);
  EXPECT_EQ(impressions, 1);
  // The button was not passed at registration, so a click on it is refused and only the icon's
  // click is counted.
  EXPECT_FALSE(SandboxAudienceNetwork::clickNative(*ad, "Panel/CallToAction"));
  EXPECT_TRUE(SandboxAudienceNetwork::clickNative(*ad, "Panel/Icon"));
  EXPECT_EQ(clicks, 1);
  ad->dispose();
  // Disposing ends both validity and the registered areas, so the icon that worked a moment ago is
  // refused.
  EXPECT_FALSE(ad->isValid());
  EXPECT_FALSE(SandboxAudienceNetwork::clickNative(*ad, "Panel/Icon"));
}

TEST(SandboxNetworks, AudienceBannerShowsAtTheGivenHeightOnlyOnceLoaded) {
  auto net = makeNetwork("Audience Network", 1.0);
  SandboxAudienceNetwork sdk(net, 360);
  auto view = sdk.createAdView("banner-id", 50);
  EXPECT_FALSE(view->show(0));
  view->loadAd();
  net->advance(0.5);
  // The banner is placed by its top edge: a 360-unit screen less a height of 50 gives the "y=310"
  // expected below.
  EXPECT_TRUE(view->show(sdk.screenHeightInLayoutUnits() - view->height()));
  EXPECT_EQ(net->overlay().banners()[0].placement, "y=310");
}

TEST(SandboxNetworks, UnityPlacementBecomesReadyWhenFillReturnsAndUnreadyContentFails) {
  auto net = makeNetwork("Unity Ads", 0.0);
  auto sdk = std::make_shared<SandboxUnityAds>(net);
  sdk->initialize("g", false);
  net->advance(0.5);
  EXPECT_FALSE(sdk->isReady("video"));
  auto content = sdk->getPlacementContent("video");
  EXPECT_FALSE(content->isShowable());
  std::vector<UnityAdsSdk::ShowResult> results;
  // Showing unready content still calls back, with Failed, so a caller waiting for the end of the
  // ad is not left hanging.
  content->show([&](UnityAdsSdk::ShowResult r) { results.push_back(r); });
  net->advance(0);
  EXPECT_EQ(results, std::vector<UnityAdsSdk::ShowResult>{UnityAdsSdk::ShowResult::Failed});
  // From here loads can succeed, but the test makes no new request; the SDK has to ask again by
  // itself. Two half-second steps leave time for a new load and its latency.
  net->setFill(AdKind::Interstitial, 1.0);
  net->advance(0.5);
  net->advance(0.5);
  EXPECT_TRUE(sdk->isReady("video")) << "the SDK kept trying";
}

TEST(SandboxNetworks, AppLovinBannerAndEventTexts) {
  auto net = makeNetwork("AppLovin", 1.0);
  SandboxAppLovin sdk(net);
  std::vector<std::string> events;
  sdk.onEventReceived = [&](const std::string& e, AdKind) { events.push_back(e); };
  // This both requests and places the banner, so nothing is visible until the load has finished.
  sdk.showAd(AppLovinSdk::Position::Center, AppLovinSdk::Position::Bottom);
  EXPECT_EQ(net->overlay().visibleBannerCount(), 0);
  net->advance(0.5);
  EXPECT_EQ(events, std::vector<std::string>{"LOADED"});
  ASSERT_EQ(net->overlay().visibleBannerCount(), 1);
  EXPECT_EQ(net->overlay().banners()[0].placement, "bottom-center");
  sdk.hideAd();
  EXPECT_EQ(net->overlay().visibleBannerCount(), 0);

  sdk.loadRewardedInterstitial();
  net->advance(0.5);
  sdk.showRewardedInterstitial();
  net->advance(0);
  net->overlay().advance(4.0);
  net->overlay().closeTop();
  // The first LOADED belongs to the banner and the second to the rewarded ad. The reward text must
  // come before HIDDEN.
  EXPECT_EQ(events,
            (std::vector<std::string>{"LOADED", "LOADED", "DISPLAYED", "REWARDAPPROVEDINFO|10|coins", "HIDDEN"}));
}

TEST(SandboxNetworks, StartAppSplashGoesUpOnceLoaded) {
  auto net = makeNetwork("StartApp", 1.0);
  SandboxStartApp sdk(net);
  // The splash is asked for before it has loaded; it goes up by itself when the load arrives,
  // without a second call.
  sdk.showSplash();
  EXPECT_FALSE(net->overlay().isShowing());
  net->advance(0.5);
  ASSERT_TRUE(net->overlay().isShowing());
  EXPECT_EQ(net->overlay().top()->kind, AdKind::Splash);
}

TEST(SandboxNetworks, IronSourceKeepsARewardedVideoAndHoldsLoadsWhilePaused) {
  auto net = makeNetwork("IronSource", 1.0);
  SandboxIronSource sdk(net);
  sdk.reportAppStarted();
  sdk.setUserId("uniqueUserId");
  sdk.init("app-key");
  EXPECT_EQ(sdk.userId(), "uniqueUserId");
  // The pause comes after init() has started the rewarded load, so it must hold back loads already
  // under way as well as new ones. Five seconds is ten times the latency.
  sdk.onApplicationPause(true);
  sdk.loadInterstitial();
  net->advance(5.0);
  EXPECT_FALSE(sdk.isRewardedVideoAvailable());
  EXPECT_FALSE(sdk.isInterstitialReady());
  sdk.onApplicationPause(false);
  net->advance(0.5);
  EXPECT_TRUE(sdk.isRewardedVideoAvailable());
  EXPECT_TRUE(sdk.isInterstitialReady());
  sdk.showRewardedVideo();
  // Closed without being watched to the end; the replacement does not depend on a reward.
  net->overlay().closeTop();
  net->advance(0.5);
  EXPECT_TRUE(sdk.isRewardedVideoAvailable()) << "a new video after every show";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// With no fill the SDK's own rewarded loads come one at a time and further apart after each
// failure, instead of a new request every half second for as long as the app runs.
TEST(SandboxNetworks, IronSourceRetriesAFailedRewardedVideoLaterEachTime) {
  auto net = makeNetwork("IronSource", 0.0);
  SandboxIronSource sdk(net);
  sdk.init("app-key");
  const double frame = 1.0 / 60;
  // init() has already made the first load at time 0, so the list starts with it, and a later load
  // is noticed when the count exceeds the list's size.
  std::vector<double> loadsAt = {0};
  double t = 0;
  auto runUntil = [&](double end) {
    // Adding 1/60 thousands of times leaves a small rounding error; the margin keeps it from
    // causing an extra frame.
    while (t < end - 1e-9) {
      net->advance(frame);
      t += frame;
      // A failed ASSERT leaves only this lambda, not the test around it.
      ASSERT_LE(net->pendingLoads(AdKind::Rewarded), 1) << "at " << t << " s";
      if (net->loadCount(AdKind::Rewarded) > static_cast<int>(loadsAt.size())) loadsAt.push_back(t);
    }
  };
  runUntil(130);
  // Each load fails 0.5 s after it starts; the retries wait 2, 4, 8, 16, 32 and then 64 s (to
  // within a frame per step).
  const std::vector<double> expected = {0, 2.5, 7, 15.5, 32, 64.5, 129};
  ASSERT_EQ(loadsAt.size(), expected.size());
  // The tolerance of 0.1 s equals six frames, enough for the rounding to whole frames that builds
  // up over the retries.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(loadsAt[i], expected[i], 0.1) << "load " << i;

  // Once a video loads, the wait starts over and a shown video is replaced at once.
  net->setFill(AdKind::Rewarded, 1.0);
  // The load at 129 s failed at 129.5, and the next wait is 64 s again, not 128. The retry starts
  // at 193.5 and is filled at 194, with 0.1 s to spare.
  runUntil(129 + 0.5 + 64 + 0.6);
  ASSERT_TRUE(sdk.isRewardedVideoAvailable());
  EXPECT_DOUBLE_EQ(sdk.nextRetrySeconds(), 2);
  const int beforeClose = net->loadCount(AdKind::Rewarded);
  sdk.showRewardedVideo();
  net->overlay().closeTop();
  // 0.1 s is far less than even the shortest wait of 2 s, so the extra load must come from closing
  // the ad and not from a timed retry.
  runUntil(t + 0.1);
  EXPECT_EQ(net->loadCount(AdKind::Rewarded), beforeClose + 1);
}

// A retry the network runs after the SDK object has gone reaches nothing.
TEST(SandboxNetworks, IronSourceRetryAfterTheSdkIsGoneDoesNothing) {
  auto net = makeNetwork("IronSource", 0.0);
  {
    // The inner block ends the SDK's life while the network, and the retry due on it, carry on.
    SandboxIronSource sdk(net);
    sdk.init("app-key");
    net->advance(0.5);  // the first load fails; a retry is due in 2 s
  }
  const int loads = net->loadCount(AdKind::Rewarded);
  // Three seconds takes the network past the moment the retry was due, and the load count must not
  // move.
  net->advance(3);
  EXPECT_EQ(net->loadCount(AdKind::Rewarded), loads);
}

}  // namespace
}  // namespace platform
