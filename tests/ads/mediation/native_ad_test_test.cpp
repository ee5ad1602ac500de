// The native ad panel made from the game's prefab: its request, card, fallbacks, held-back
// buttons, click rate, the loading screen's timer and the ends of its life.
#include <gtest/gtest.h>

#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/house_ad_hooks.h"
#include "native_panel_fixture.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"

using testsupport::Zorviklocal;
// The registration lets the "Zorviklocal" entry that the fixture writes into the scene create the
// recorder, and it names setnextscentimer as an operation.
REGISTER_COMPONENT(Zorviklocal, platform::Component) {
  t.operation("setnextscentimer", &Zorviklocal::setnextscentimer);
}

namespace {

using MxtAdSdk::AdIDs;
using MxtAdSdk::NativeAdTest;
using MxtAdSdk::ZorvikAds;
using platform::AdKind;
using testsupport::PanelOptions;

class NativeAdPanel : public testsupport::NativePanelFixture {};

TEST_F(NativeAdPanel, PausePanelShowsTheNativeAdOnItsCardTwoSecondsAfterItOpens) {
  makeWorld();
  loadScene();
  seconds(1);
  EXPECT_TRUE(nativeLoads().empty()) << "nothing happens while the dialog is hidden";
  showDialog();
  EXPECT_TRUE(*MxtAdSdk::AdCallingHelper::PanelActivate);
  EXPECT_TRUE(*NativeAdTest::IsPanelShowing);
  EXPECT_FALSE(child("CallToAction")->activeSelf()) << "the card is hidden until the ad has loaded";
  // 1.9 s and the 0.2 s after it bracket the two-second delay: 114 frames bring no request, and 12
  // more do.
  seconds(1.9);
  EXPECT_TRUE(nativeLoads().empty());
  seconds(0.2);
  EXPECT_EQ(nativeLoads(), std::vector<std::string>{"pause-custom"});
  seconds(0.6);  // the sandbox's latency
  EXPECT_TRUE(logged("---Images loaded."));
  EXPECT_TRUE(*NativeAdTest::NativeLoaded);
  EXPECT_TRUE(*MxtAdSdk::AdsMainManagerController::is_nativebanercheck);
  EXPECT_TRUE(child("CallToAction")->activeSelf());
  EXPECT_EQ(child("Sponsored")->getComponent<platform::Text>()->text, "Sponsored");
  EXPECT_EQ(child("Body")->getComponent<platform::Text>()->text, "TEST AD \xC2\xB7 Audience Network native");
  EXPECT_EQ(child("CallToAction/Label")->getComponent<platform::Text>()->text, "Install Now");
  // The size is asserted, not just expected, because the next line reads element 0.
  ASSERT_EQ(services_->testAds().nativeCards().size(), 1u);
  const auto& card = services_->testAds().nativeCards()[0];
  EXPECT_EQ(card.owner, "Canvas/Dialog/NativeAdPanel");
  EXPECT_EQ(card.adChoices, "Canvas/Dialog/NativeAdPanel/AdChoices");
  EXPECT_EQ(network().showCount(AdKind::Native), 1);

  // Closing the dialog ends the ad; opening it again asks for a fresh one.
  showDialog(false);
  // No frame runs between hiding the dialog and these checks, so the flags and the card must be
  // cleared by the deactivation itself, not by a later update.
  EXPECT_FALSE(*NativeAdTest::IsPanelShowing);
  EXPECT_FALSE(*MxtAdSdk::AdsMainManagerController::is_nativebanercheck);
  EXPECT_TRUE(services_->testAds().nativeCards().empty());
  showDialog();
  // 2.7 s covers the two-second delay and the load that follows it.
  seconds(2.7);
  // The sandbox's request list grows over the life of the world, so the second showing makes it
  // two, while only one card may be alive.
  EXPECT_EQ(nativeLoads().size(), 2u);
  EXPECT_EQ(services_->testAds().nativeCards().size(), 1u);
}

// Each way a panel's native ad does not come, and where the panel ends.
struct Fallback {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  PanelOptions panel;
  bool repeat = false;             // FbNativeRepeat
  // The test writes this one value to the pause, panel and success switches alike, so a case need
  // not say which of them its kind reads.
  bool fillSwitch = true;          // the kind's FB...Fill switch
  double nativeFill = 0;           // the sandbox's native fill
  bool bigBanner = false;          // AdmobBigBanner with the kind's sub-flag on
  bool owner = true;               // the slot's list names "fb"
  bool ids = true;                 // the kind's native ids are configured
  // An empty list is a check too: the panel must fall back without asking the network.
  std::vector<std::string> loads;  // native requests made, in order
  bool gif = true;                 // the GIF house ad takes the panel
  // Null skips the check; otherwise the line must appear exactly once, which also catches a
  // fallback that runs twice.
  const char* line = nullptr;      // a line the panel logs on the way
};

// TEST_P needs the parameter interface, so these cases have their own class on the same fixture.
class NativeAdFallbacks : public testsupport::NativePanelFixture, public ::testing::WithParamInterface<Fallback> {};

TEST_P(NativeAdFallbacks, EndInTheKindsNextFallback) {
  const Fallback& f = GetParam();
  // makeWorld turns the fill switches on and sets the ids and a fill of 1. It has to come first,
  // or it would undo the case's own settings below.
  makeWorld(f.panel);
  ZorvikAds::FbNativeRepeat = f.repeat;
  ZorvikAds::FBPauseFill = f.fillSwitch;
  ZorvikAds::FBpanelFill = f.fillSwitch;
  ZorvikAds::FBSucessFill = f.fillSwitch;
  ZorvikAds::AdmobBigBanner = f.bigBanner;
  // With the list empty the slot resolves to "no_namefound", the name quoted in the line that the
  // UnknownNetworkFallsBack case expects.
  if (!f.owner) ZorvikAds::ni->idnetowrk.adnetwork.clear();
  // Only the first id of the pause kind is emptied. The case that uses this leaves repeat off, so
  // the ids of the later steps are not tried either.
  if (!f.ids) AdIDs::FBNativePauseID_Custom = "";
  network().setFill(AdKind::Native, f.nativeFill);
  loadScene();
  showDialog();
  // Five seconds leave room for the two-second delay and for the longest case, three failed
  // requests in a row.
  seconds(5);
  // Comparing whole vectors checks the order of the requests as well as their ids.
  EXPECT_EQ(nativeLoads(), f.loads);
  // The panel hands its area to the GIF slot (which shows a GIF when one is cached).
  EXPECT_EQ(logged("**** showGif END ***"), f.gif);
  EXPECT_FALSE(child("CallToAction")->activeSelf()) << "no card without an ad";
  if (f.line) {
    EXPECT_EQ(loggedCount(f.line), 1) << f.line;
  }
}

// The braces fill PanelOptions by position, kind first and slot second; whatever is left out keeps
// the fixture's default. The pause panel is therefore kind 8 in slot 4.
const PanelOptions kPause{};
const PanelOptions kPanelKind{"2", "8"};
const PanelOptions kSuccess{"6", "5"};

// The values are given by position in the order of Fallback's fields, so a field inserted in the
// middle shifts each case. Cases that must fall back without a request use fill 1, which shows
// that the switch, the slot list or the missing id stopped the ad and not an empty network.
// MissingGifChildLeavesThePanelEmpty still expects gif to be true, because that flag checks the
// closing log line of the GIF step and not a visible picture.
INSTANTIATE_TEST_SUITE_P(
    Panels, NativeAdFallbacks,
    ::testing::Values(
        Fallback{"NoFillGoesToTheGif",
                 kPause,
                 false,
                 true,
                 0,
                 false,
                 true,
                 true,
                 {"pause-custom"},
                 true,
                 "admobFail flag false"},
        Fallback{"LadderTriesCustomMiddleLast",
                 kPause,
                 true,
                 true,
                 0,
                 false,
                 true,
                 true,
                 {"pause-custom", "pause-middle", "pause-last"},
                 true,
                 nullptr},
        Fallback{
            "SwitchOffTakesTheFailurePath", kPause, true, false, 1, false, true, true, {}, true, "event_failnativeAD"},
        Fallback{"PanelKindSwitchOffShowsTheGifAtOnce",
                 kPanelKind,
                 false,
                 false,
                 1,
                 false,
                 true,
                 true,
                 {},
                 true,
                 "**** showGif ***"},
        Fallback{"BigBannerBeforeTheGif",
                 kSuccess,
                 false,
                 true,
                 0,
                 true,
                 true,
                 true,
                 {"success-custom"},
                 false,
                 "AdIDs.AdmobPanalBigBannerID   big-panel"},
        Fallback{"UnknownNetworkFallsBack",
                 kPause,
                 false,
                 true,
                 1,
                 false,
                 false,
                 true,
                 {},
                 true,
                 "native panel Canvas/Dialog/NativeAdPanel: its slot names no native network (\"no_namefound\"); "
                 "falling back"},
        Fallback{"NoIdsFallBackWithoutARequest",
                 kPause,
                 false,
                 true,
                 1,
                 false,
                 true,
                 false,
                 {},
                 true,
                 "native panel Canvas/Dialog/NativeAdPanel: the configuration has no native ad id for this step"},
        Fallback{"MissingGifChildLeavesThePanelEmpty",
                 {"8", "4", "Panal", 5, false, false},
                 false,
                 true,
                 0,
                 false,
                 true,
                 true,
                 {"pause-custom"},
                 true,
                 "native panel Canvas/Dialog/NativeAdPanel: no \"GifSplash\" child; the panel stays empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two limits compete for the release. The request goes out at 2 s and the ad loads at about 2.5 s,
// so success comes at 6.1 s and its release would come at 10.1 s. The 7 s hold counted from the
// request ends at 9 s and wins.
TEST_F(NativeAdPanel, HeldBackButtonsAnswerOnlyAfterTheHoldAndLockedOnesStayLocked) {
  makeWorld();
  ZorvikAds::FBBtnInteractableFill = true;
  ZorvikAds::FBDelayPanelFill = true;  // success 3.6 s after the load, release 4 s after that
  loadScene();
  showDialog();
  EXPECT_TRUE(button("Resume").interactable);
  seconds(2.1);  // the request
  EXPECT_FALSE(button("Resume").interactable);
  EXPECT_FALSE(button("Locked").interactable);
  // This is 6.5 s after opening: success has been reported at 6.1 s, yet the buttons must still be
  // held.
  seconds(4.4);  // loaded at 2.5 s, success 3.6 s later
  EXPECT_FALSE(button("Resume").interactable);
  // This is 9.1 s after opening, just past the end of the hold and a second before the other
  // release.
  seconds(2.6);  // the 7 s hold from the request ends before the 4 s after success
  EXPECT_TRUE(button("Resume").interactable);
  EXPECT_FALSE(button("Locked").interactable) << "a button that was locked stays locked";
  // A click sent through the UI shows that the button really answers, beyond its interactable
  // field.
  EXPECT_EQ(world_->system<platform::Ui>().clickPath("Canvas/Dialog/Resume"), platform::ClickResult::Clicked);
}

TEST_F(NativeAdPanel, NothingHoldsTheButtonsLongerThanTheHold) {
  // A failed ad lets them go at once; a panel closed mid-hold (its routines stop) lets them go too.
  makeWorld();
  ZorvikAds::FBBtnInteractableFill = true;
  // With fill 0 the request made at 2 s fails about half a second later, long before the 7 s hold
  // would end.
  network().setFill(AdKind::Native, 0);
  loadScene();
  showDialog();
  seconds(2.1);
  EXPECT_FALSE(button("Resume").interactable);
  seconds(0.6);
  EXPECT_TRUE(button("Resume").interactable) << "released on failure";

  network().setFill(AdKind::Native, 1);
  // Hiding and showing the dialog starts the panel afresh, now with an ad that loads, so the
  // release checked below cannot come from a failure.
  showDialog(false);
  showDialog();
  seconds(2.1);
  EXPECT_FALSE(button("Resume").interactable);
  // No frame runs before the next check, so hiding the panel must free the buttons in the same
  // call.
  showDialog(false);
  EXPECT_TRUE(button("Resume").interactable) << "released when the panel goes";
  ZorvikAds::FBBtnInteractableFill = false;  // a document that arrives mid-hold cannot keep them
  showDialog();
  seconds(60);
  EXPECT_TRUE(button("Resume").interactable);
}

// A rate of 100 turns the click fill on. A rate of 0 does not turn it off again: with the flag
// already on, the ad still opens. Text that is no number counts as 0 and is logged, so "lots" with
// the flag on still opens the ad, while "1e999", too large for a double, leaves it closed. Spaces
// around a number are accepted, as " 100 " shows.
TEST_F(NativeAdPanel, ClickRateDecidesWhetherTheCallToActionOpensTheAd) {
  struct Case {
    const char* rate;
    bool fillBefore;
    bool ctaOpensAd;
    bool complains;
  };
  for (const Case& c :
       {Case{"100", false, true, false}, Case{"0", true, true, false}, Case{"0", false, false, false},
        Case{"lots", true, true, true}, Case{"1e999", false, false, true}, Case{" 100 ", false, true, false}}) {
    SCOPED_TRACE(std::string("rate \"") + c.rate + "\", FBClickFill before " + (c.fillBefore ? "on" : "off"));
    makeWorld();
    ZorvikAds::FBClickFillAdjustPanal = c.rate;
    // Set in each round, because the outcome depends on its earlier value and makeWorld does not
    // set it.
    ZorvikAds::FBClickFill = c.fillBefore;
    loadScene();
    showDialog();
    seconds(2.7);
    ASSERT_EQ(services_->testAds().nativeCards().size(), 1u);
    const auto& card = services_->testAds().nativeCards()[0];
    // Both sides are truth values: the card's click area must be the button exactly when the case
    // says that the button opens the ad.
    EXPECT_EQ(card.callToActionArea == "Canvas/Dialog/NativeAdPanel/CallToAction", c.ctaOpensAd);
    EXPECT_EQ(logged(std::string("native panel Canvas/Dialog/NativeAdPanel: click rate \"") + c.rate +
                     "\" of tag \"Panal\" is not a number; using 0"),
              c.complains);
    // The button is clicked in each case, and the difference in the counter shows whether that
    // click reached the network.
    int before = network().clickCount(AdKind::Native);
    world_->system<platform::Ui>().clickPath("Canvas/Dialog/NativeAdPanel/CallToAction");
    EXPECT_EQ(network().clickCount(AdKind::Native) - before, c.ctaOpensAd ? 1 : 0);
    // Ends the round by hand, so the next case gets new assets and a new world. The SetUp after
    // the last case is matched by the TearDown that the test framework calls itself.
    TearDown();
    SetUp();
  }
}

TEST_F(NativeAdPanel, OnTheSplashSceneTheLoadingTimerGrowsBySixteenSeconds) {
  // Starting the panel shown means that its delay runs from the scene load, without a call to
  // showDialog.
  makeWorld({"3", "0", "Splash", 1, true, true, true});  // StartSplash, SplashLeft, shown at once
  ZorvikAds::FBDelayFill = true;
  loadScene();
  seconds(2.6);
  auto* boot = world_->find("Main Camera", true)->getComponent<Zorviklocal>();
  // The first extension comes around the load of the ad and the second after the cover delay;
  // together they make the 16 seconds. Whole numbers this small are exact in a float, so plain
  // equality is enough.
  EXPECT_EQ(boot->extensions, std::vector<float>{8});
  // 12 waits of 0.3 s are 3.6 s; 4.2 s leaves a margin for the frames between them.
  seconds(4.2);  // the cover delay: 12 waits of 0.3 s
  EXPECT_EQ(boot->extensions, (std::vector<float>{8, 8}));
  EXPECT_FALSE(*MxtAdSdk::AdsMainManagerController::is_nativebanercheck) << "the splash panel is no banner";

  // The same splash panel without the boot loader. This replaces the world, so the boot pointer
  // above must not be used from here on.
  makeWorld({"3", "0", "Splash", 1, false, true, true});
  loadScene();
  seconds(2.6);
  EXPECT_TRUE(logged("main camera or zorvikal not found"));
  EXPECT_TRUE(child("CallToAction")->activeSelf()) << "and the panel goes on";
}

TEST_F(NativeAdPanel, APanelBehindTheHouseAdWaitsForItAndEndsItsWaitWhenShown) {
  makeWorld();
  loadScene();
  bool houseAdUp = true;
  // Only the second hook is set, and it reads houseAdUp by reference. The earlier hooks therefore
  // have to be put back before this test returns and the variable is gone.
  MxtAdSdk::HouseAdHooks previous =
      MxtAdSdk::HouseAdHooks::install({{}, [&](platform::World&) { return houseAdUp; }, {}});
  showDialog();
  // Past the two-second delay, so a panel that was not waiting would have made its request by now.
  seconds(2.5);
  EXPECT_TRUE(nativeLoads().empty());
  EXPECT_TRUE(*NativeAdTest::nativeShowing);
  // The house ad closes and shows the waiting panel's ad.
  houseAdUp = false;
  MxtAdSdk::HouseAdHooks::install(std::move(previous));
  (*NativeAdTest::native_ins)->showfbNative();
  // No frame has run since the call, so showfbNative must make the request itself.
  EXPECT_EQ(nativeLoads().size(), 1u);
  EXPECT_FALSE(*NativeAdTest::nativeShowing) << "the wait is over: a later house ad does not restart this panel";

  // A scene that ends takes its panel out of reach.
  EXPECT_EQ(*NativeAdTest::native_ins, &panel());
  // The destroy is followed by one frame to take effect; after it the static pointer must be null,
  // or a later caller would reach a dead panel.
  world_->destroy(*world_->find("Canvas"));
  world_->runFrames(1);
  EXPECT_EQ(*NativeAdTest::native_ins, nullptr);
}

}  // namespace
