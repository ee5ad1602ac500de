// The main menu's own operations: the rewarded-video button, the store links and the banner
// companion's first-visit rule.
#include <gtest/gtest.h>

#include "ads/mediation/ads_fb_interstitial_controller.h"
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/native_ad_test.h"
#include "game/flow/main_menu_prefab.h"
#include "game_fixture.h"
#include "platform/services/services.h"
#include "platform/ui/screen.h"

using MxtAdSdk::AdsMainManagerController;

// Presses the main menu's buttons and checks what they leave in the store, in the static video
// event and in the record of opened addresses. No video plays: a test raises the completion event
// itself. Statics outlast a scene load within one world, which is why reloading the menu is used
// to tell a first visit from a later one.
class MainMenuScreen : public GameFixture {};

TEST_F(MainMenuScreen, EachVideoWatchedToTheEndAddsAHundredFromTheSceneValue) {
  // The stored 5000 must not count: the total starts from the scene's own value, so two completed
  // videos give 0 + 100 + 100 = 200.
  open("MainMenu", {{"TotalEarning", 5000}});
  click("Canvas/WatchVideo");
  click("Canvas/WatchVideo");  // asking again replaces the handler rather than adding one
  EXPECT_EQ(AdsMainManagerController::videocomplete->size(), 1u);
  AdsMainManagerController::videocomplete->raise();
  AdsMainManagerController::videocomplete->raise();
  EXPECT_EQ(pref("TotalEarning"), 200);
  // A new visit counts from the scene value again; the old button no longer listens.
  world().sceneManager().loadScene("MainMenu");
  // The load is only requested above; frames have to run before the old scene is gone and its
  // handler is off the event.
  world().runFrames(2);
  EXPECT_EQ(AdsMainManagerController::videocomplete->size(), 0u);
  click("Canvas/WatchVideo");
  AdsMainManagerController::videocomplete->raise();
  EXPECT_EQ(pref("TotalEarning"), 100);
}

TEST_F(MainMenuScreen, StoreLinksGoToThePublisherAndToThisAppByTheBuildsNames) {
  open("MainMenu");
  click("Canvas/MoreApps");
  click("Canvas/FeedBack");
  auto& urls = world().system<platform::Services>().urlOpener();
  EXPECT_TRUE(urls.wasOpened("market://search?q=pub:Zorvik Games"));
  EXPECT_TRUE(urls.wasOpened("market://details?id=com.zorvik.transporter"));
  EXPECT_EQ(pref("RateUsPanelCheck"), 1);
}

TEST_F(MainMenuScreen, OnTheDesktopStoreLinksOpenTheStoresWebPagesOfTheSameAppAndDeveloper) {
  // These settings override the build's, so the same two buttons produce web addresses, with the
  // space in the developer name escaped as %20.
  open("MainMenu", nlohmann::json::object(), {{"platform", "desktop"}, {"storeWebHost", "https://store.example"}});
  click("Canvas/MoreApps");
  click("Canvas/FeedBack");
  auto& urls = world().system<platform::Services>().urlOpener();
  EXPECT_TRUE(urls.wasOpened("https://store.example/store/apps/developer?id=Zorvik%20Games"));
  EXPECT_TRUE(urls.wasOpened("https://store.example/store/apps/details?id=com.zorvik.transporter"));
  // Two clicks, two addresses: no market link was opened beside a web one.
  EXPECT_EQ(urls.opened().size(), 2u);
}

TEST_F(MainMenuScreen, KeepsTheScreenFromDimmingWhileTheGameRuns) {
  open("MainMenu");
  EXPECT_EQ(world().system<platform::Screen>().sleepTimeout(), platform::Screen::kNeverSleep);
}

TEST_F(MainMenuScreen, OnlyTheFirstMenuOfARunSkipsTheMenuInterstitialSteps) {
  open("MainMenu");
  EXPECT_FALSE(*game::MainMenuPrefab::mainmenufirst);
  EXPECT_TRUE(*MxtAdSdk::NativeAdTest::native_Start);
  // A marker value: the later visit runs the steps that put it back to 0, so finding 0 shows that
  // they were not skipped.
  MxtAdSdk::AdsFBInterstitialController::fb_idSelector = 2;
  world().sceneManager().loadScene("MainMenu");
  world().runFrames(2);
  EXPECT_EQ(*MxtAdSdk::AdsFBInterstitialController::fb_idSelector, 0);
  EXPECT_EQ(world().time().timeScale(), 1);
}
