// The start-up pop-up (the system dialog advertising one game and what follows it) and the
// Audience Network interstitial test screen.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/temp_assets.h"
#include "ads/config/ad_ids.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/house_ad_hooks.h"
#include "ads/mediation/interstitial_ad_test.h"
#include "ads/mediation/popup_view.h"
#include "ads/mediation/startup_popup_hooks.h"
#include "ads/promo/full_inster_image_controller.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "platform/xml/xml_document.h"

namespace {

using MxtAdSdk::AdIDs;
using MxtAdSdk::StartupPopupHooks;
using MxtAdSdk::ZorvikAds;

// The start-up flow reaches the rest of the game through hooks, and here each hook only adds its
// name to calls_. Tests can therefore compare the exact steps and their order without running the
// real panels.
class StartupPopup : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_.emplace("startup-popup");
    assets_->write("scenes/popup.scene.json", R"({"objects": [
      {"name": "NativePopup", "components": [{"type": "PopupView"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Status", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Tester", "components": [{"type": "InterstitialAdTest", "statusLabel": "Canvas/Status"}]}]})");
    assets_->write("scenes/empty.scene.json", R"({"objects": []})");
    platform::WorldOptions o = assets_->options();
    o.readBuildList = false;
    // The host that the web store links are built on; the expected links below start with it.
    o.settings = {{"storeWebHost", "https://store.example.org"}};
    world_ = std::make_unique<platform::World>(o);
    log_ = &world_->log().capture();
    // The pads put the loading scene at place 1 and the house ad's scene at place 3.
    world_->sceneManager().setBuildList({{0, "Pad", "scenes/empty.scene.json"},
                                         {1, "Loading", "scenes/popup.scene.json"},
                                         {2, "Pad2", "scenes/empty.scene.json"},
                                         {3, "FullScreenAd", "scenes/empty.scene.json"}});
    // Copied before the assignment below overwrites the installed hooks. TearDown puts this copy
    // back, and one test calls a real hook through it.
    saved_ = StartupPopupHooks::installed();
    // The returned recorder keeps only the pointer to its text, so it must be given string
    // literals.
    auto record = [this](const char* what) { return [this, what](platform::World&) { calls_.push_back(what); }; };
    // The hooks are listed by position. The sixth also takes a string, which is recorded with it,
    // so a value of "no" appears as "flag no".
    StartupPopupHooks::installed() = {record("hidePopupPanels"),
                                      record("clearAdManagerCreated"),
                                      record("showStartApp"),
                                      record("loadNativePanel"),
                                      record("setFourthCheck"),
                                      [this](platform::World&, const std::string& v) { calls_.push_back("flag " + v); },
                                      record("markHouseAdFromLoadingScene")};
    // Reads houseAdCached_ at the time of the call, so a test can still change the answer after
    // SetUp.
    savedHouse_ = MxtAdSdk::HouseAdHooks::install({[this](platform::World&) { return houseAdCached_; }, {}, {}});
    AdIDs::NativeTitle = "New game";
    AdIDs::NativeBodyText = "Try";
    AdIDs::NativeGameName = "Racer";
    AdIDs::NativeURL = "com.maker.racer";
    AdIDs::LocalNativeGameName = "Local Racer";
    AdIDs::LocalNativeURL = "com.maker.local";
    // Loaded after the hooks and ids are set, so the pop-up sees them from its first moment; the
    // frame after it lets the components start.
    ASSERT_TRUE(world_->loadSceneNow("Loading"));
    world_->runFrames(1);
  }
  void TearDown() override {
    // The recorders point to this fixture, so the world that may call them is destroyed first, and
    // then the earlier hooks return.
    world_.reset();
    StartupPopupHooks::installed() = saved_;
    MxtAdSdk::HouseAdHooks::install(std::move(savedHouse_));
    assets_.reset();
  }
  // Valid only while the scene with the pop-up is loaded, since the static instance is
  // dereferenced without a check.
  MxtAdSdk::PopupView& popup() { return **MxtAdSdk::PopupView::PopupView_ins; }
  platform::Services& services() { return world_->system<platform::Services>(); }
  bool logged(const std::string& line) const { return log_->contains(line); }

  std::optional<testsupport::TempAssets> assets_;
  std::unique_ptr<platform::World> world_;
  platform::LogCapture* log_ = nullptr;
  StartupPopupHooks saved_;
  MxtAdSdk::HouseAdHooks savedHouse_;
  std::vector<std::string> calls_;
  bool houseAdCached_ = false;
};

// The answer to the dialog works in two stages. The store page, the hiding of the pop-up and the
// time scale come at once; the house ad comes about a second later.
TEST_F(StartupPopup, OkOpensTheGamesStorePageThenTheHouseAdFollowsOverTheLoadingScene) {
  EXPECT_TRUE(logged("Native Start"));
  EXPECT_TRUE(logged("Native Enabled"));
  // This flag and a cached ad together lead to the house ad; the next test sets neither and ends
  // in StartApp.
  ZorvikAds::AD_FullScreenHomeFlag = true;
  houseAdCached_ = true;
  popup().OnDialogPopUp();
  const auto* dialog = services().systemDialog().content();
  // Stops the test when no dialog is up, because the lines below read through the pointer.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, "New game");
  // The body text and the game's name joined by a space: "Try" and "Racer".
  EXPECT_EQ(dialog->message, "Try Racer");
  EXPECT_EQ(dialog->okCaption, "Ok");
  EXPECT_EQ(dialog->cancelCaption, "Cancel");
  world_->time().setTimeScale(0);  // the boot loader pauses while the dialog is up
  services().systemDialog().pressOk();
  ASSERT_FALSE(services().urlOpener().opened().empty());
  EXPECT_EQ(services().urlOpener().opened().back().url,
            "https://store.example.org/store/apps/details?id=com.maker.racer");
  EXPECT_TRUE(logged("OK button pressed"));
  // Only the hiding has happened so far; the remaining steps belong to the delayed stage.
  EXPECT_EQ(calls_, std::vector<std::string>{"hidePopupPanels"});
  EXPECT_EQ(world_->time().timeScale(), 1);
  // 55 frames are about 0.92 s and the 10 after them make about 1.08 s, so the two checks stand on
  // either side of the one-second wait.
  world_->runFrames(55);
  EXPECT_EQ(world_->sceneByName("FullScreenAd"), nullptr) << "the house ad comes 1 s later";
  world_->runFrames(10);
  EXPECT_NE(world_->sceneByName("FullScreenAd"), nullptr);
  EXPECT_NE(world_->sceneByName("Loading"), nullptr) << "on top of the loading scene";
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"hidePopupPanels", "clearAdManagerCreated", "markHouseAdFromLoadingScene"}));
  EXPECT_EQ(services().analytics().eventCount("ADShow fullscreen", "flurry"), 1);
  // The time scale, back at 1 after the answer, is 0 again once the house ad is up.
  EXPECT_EQ(world_->time().timeScale(), 0);
}

TEST_F(StartupPopup, WithoutACachedHouseAdStartAppOrTheNativePanelFollows) {
  // Makes the dialog advertise the local game, so the message uses LocalNativeGameName in place of
  // NativeGameName.
  ZorvikAds::NativeLocalFlag = true;
  popup().OnDialogPopUp();
  EXPECT_EQ(services().systemDialog().content()->message, "Try Local Racer");
  services().systemDialog().pressCancel();
  EXPECT_TRUE(logged("Cancel button pressed"));
  EXPECT_TRUE(services().urlOpener().opened().empty()) << "Cancel opens nothing";
  // 65 frames pass the one-second wait, so the follow-up step has been recorded.
  world_->runFrames(65);
  EXPECT_EQ(calls_, (std::vector<std::string>{"hidePopupPanels", "showStartApp"}));

  calls_.clear();
  // With StartApp disabled the flow passes "no" to the flag hook and loads the native panel. No
  // frame runs after cross(), so both steps must happen within that call.
  ZorvikAds::AD_DisableStartApp = true;
  popup().cross();
  EXPECT_EQ(calls_, (std::vector<std::string>{"flag no", "loadNativePanel"}));
  EXPECT_EQ(world_->sceneByName("FullScreenAd"), nullptr);

  // Other completions of the dialog service (not OK, not Cancel) are not the pop-up's.
  calls_.clear();
  services().systemDialog().completed.raise(1);
  // Waits past the one-second delay, so a follow-up started by mistake would be recorded too.
  world_->runFrames(65);
  EXPECT_TRUE(calls_.empty());
}

// The pop-up's cross closes it: the pop-up goes, as after the dialog's answer, and the start-up
// goes on.
TEST_F(StartupPopup, TheCrossHidesThePopupAndGoesOn) {
  // cross() alone does not hide the pop-up, as the previous test shows, so the hiding here comes
  // from OnCrossClick and the move to StartApp from cross().
  popup().OnCrossClick();
  popup().cross();
  EXPECT_EQ(calls_, (std::vector<std::string>{"hidePopupPanels", "setFourthCheck", "showStartApp"}));
  EXPECT_EQ(world_->time().timeScale(), 1);
}

// Every game the shipped documents advertise in the pop-up gives well-formed store links: the
// documents hold bare package ids, which the links are built from.
TEST_F(StartupPopup, TheShippedDocumentsGiveWellFormedStoreLinks) {
  // `prefix` followed by a package id: dot-separated names of letters, digits and underscores.
  auto linkTo = [](const std::string& url, const std::string& prefix) {
    // A search from the end limited to position 0 matches only when the link starts with the
    // prefix.
    if (url.rfind(prefix, 0) != 0) return false;
    const std::string id = url.substr(prefix.size());
    // At least two non-empty names are needed: "com.maker.racer" passes, while "racer", ".racer"
    // and "com..racer" do not.
    if (id.empty() || id.front() == '.' || id.back() == '.' || id.find("..") != std::string::npos ||
        id.find('.') == std::string::npos)
      return false;
    // A full link stored in place of a bare id fails here on its colon or slash. The cast is
    // needed because isalnum is undefined for negative char values.
    for (char c : id)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
    return true;
  };
  // OK in the dialog must open the web page, and a click on the image the market link.
  const std::string webPage = "https://store.example.org/store/apps/details?id=", market = "market://details?id=";
  int games = 0;
  for (const char* document : {"account.xml", "global.xml"}) {
    std::ifstream in(std::string(TRANSPORTER_SOURCE_DIR) + "/assets/config-src/server/config/" + document);
    std::stringstream text;
    text << in.rdbuf();
    platform::XmlDocument xml;
    ASSERT_TRUE(xml.read(text.str())) << document;
    for (const auto& element : xml.rootChildren())
      for (const auto& a : element.attributes) {
        // Matches the start of the name, so numbered variants such as "NativeURL2" are included,
        // while "LocalNativeURL" is not.
        if (a.name.rfind("NativeURL", 0) != 0) continue;
        SCOPED_TRACE(std::string(document) + " " + a.name);
        ++games;
        AdIDs::NativeURL = a.value;
        // The whole exchange runs without a frame, so the delayed stage after OK never starts
        // inside this loop.
        popup().OnDialogPopUp();
        services().systemDialog().pressOk();
        // The list of opened links keeps growing, so the newest one is read from its end.
        ASSERT_FALSE(services().urlOpener().opened().empty());
        EXPECT_TRUE(linkTo(services().urlOpener().opened().back().url, webPage))
            << services().urlOpener().opened().back().url;
        popup().OnImageClick();
        EXPECT_TRUE(linkTo(services().urlOpener().opened().back().url, market))
            << services().urlOpener().opened().back().url;
      }
  }
  // Guards against passing by finding nothing: with no matching attribute the checks in the loop
  // would not run at all.
  EXPECT_GE(games, 2);
}

// Uses the hook saved before SetUp put the recorders in, because the installed one now only writes
// to calls_.
TEST_F(StartupPopup, TheHouseAdModuleMarksTheShowingAsOverTheLoadingScene) {
  ASSERT_TRUE(saved_.markHouseAdFromLoadingScene) << "installed by the house-ad module";
  // Cleared first, so the true value checked below can only come from the hook.
  MxtAdSdk::FullInster_ImageController::isLoadingScene = false;
  saved_.markHouseAdFromLoadingScene(*world_);
  EXPECT_TRUE(*MxtAdSdk::FullInster_ImageController::isLoadingScene);
}

TEST_F(StartupPopup, InterstitialTestScreenLoadsShowsAndReports) {
  auto* tester = world_->find("Tester")->getComponent<MxtAdSdk::InterstitialAdTest>();
  auto* status = world_->find("Canvas/Status")->getComponent<platform::Text>();
  // Showing before any load must only write the hint to the label.
  tester->ShowInterstitial();
  EXPECT_EQ(status->text, "Ad not loaded. Click load to request an ad.");
  tester->LoadInterstitial();
  EXPECT_EQ(status->text, "Loading interstitial ad...");
  // 40 frames are about 0.67 s, enough for the sandbox to answer the request.
  world_->runFrames(40);
  EXPECT_TRUE(logged("Interstitial ad loaded."));
  EXPECT_EQ(status->text, "Ad loaded. Click show to present!");
  EXPECT_EQ(services().sandboxNetwork("Audience Network").loadRequests().back().adUnit, tester->placementId);
  tester->ShowInterstitial();
  // Showing uses the ad up: the label is cleared and isLoaded drops at once, so the next showing
  // needs a new load.
  EXPECT_EQ(status->text, "");
  EXPECT_FALSE(tester->isLoaded);
  // The impression is checked a frame after the showing, whereas the close below is reported
  // within the call that closes the ad.
  world_->runFrames(1);
  EXPECT_TRUE(logged("Interstitial ad logged impression."));
  services().testAds().closeTop();
  EXPECT_TRUE(logged("Interstitial ad did close."));
  EXPECT_TRUE(tester->didClose);

  // The same screen again with no fill, so the request ends in the error path and its own label
  // text.
  services().sandboxNetwork("Audience Network").setFill(platform::AdKind::Interstitial, 0);
  tester->LoadInterstitial();
  world_->runFrames(40);
  EXPECT_TRUE(logged("Interstitial ad failed to load with error: No fill"));
  EXPECT_EQ(status->text, "Interstitial ad failed to load. Check console for details.");
  world_->destroy(*world_->find("Tester"));
  world_->runFrames(1);
  EXPECT_TRUE(logged("InterstitialAdTest was destroyed!"));
}

}  // namespace
