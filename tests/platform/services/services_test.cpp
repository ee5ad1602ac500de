/*
 * Builds a World from in-memory settings for each test, asks it for its Services system and checks
 * sandbox ads, analytics, installed packages and movies by advancing frames by hand. Frames stand
 * in for time: at 60 a second, the frame count decides whether a delayed callback or the end of a
 * movie is due. Settings go into the options before the World is built from them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/temp_folder.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/ad_networks/sandbox_admob.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// The build list is switched off so that it plays no part in these tests. Both arguments are taken
// by value and moved into the options.
WorldOptions options(nlohmann::json settings = nlohmann::json::object(), std::string dataDir = {}) {
  WorldOptions o;
  o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
  o.readBuildList = false;
  o.dataDir = std::move(dataDir);
  o.settings = std::move(settings);
  return o;
}

TEST(Services, SdkCallbacksArriveInFramesAfterRealTimeEvenWhilePaused) {
  World world(options());
  auto& services = world.system<Services>();
  // A scale of 0 pauses scaled time, so the ad can load only if its latency is counted in real
  // time.
  world.time().setTimeScale(0);
  auto ad = services.admob().createInterstitial("inter");
  int loadedAtFrame = -1;
  ad->onAdLoaded = [&] { loadedAtFrame = static_cast<int>(world.time().frameCount()); };
  ad->loadAd();
  world.runFrames(29);  // 29/60 s: short of the shipped 0.5 s latency
  EXPECT_EQ(loadedAtFrame, -1);
  // Now 31 frames have run, about 0.517 s. The callback is due from frame 30, since 30/60 is 0.5
  // s.
  world.runFrames(2);
  EXPECT_GE(loadedAtFrame, 30);
  ad->show();
  ASSERT_TRUE(services.testAds().isShowing());
  EXPECT_EQ(services.testAds().top()->caption, "TEST AD \xC2\xB7 AdMob interstitial");
}

TEST(Services, SettingsOverrideTheFileAndBadSettingsAreReportedWithTheirKey) {
  World world(
      options(nlohmann::json::parse(R"({"sandboxAds": {"networks": {"Chartboost": {"interstitial": {"fill": 0}}}}})")));
  auto& services = world.system<Services>();
  EXPECT_EQ(services.sandboxNetwork("Chartboost").settings(AdKind::Interstitial).fill, 0.0);
  EXPECT_EQ(services.sandboxNetwork("Chartboost").settings(AdKind::Rewarded).seed, 42u) << "the file's values stay";

  World bad(options(nlohmann::json::parse(R"({"sandboxAds": {"networks": {"AdMob": {"banner": {"fill": "full"}}}}})")));
  // The capture is taken before Services is first requested, so that a report made during its
  // setup is among the lines.
  auto& capture = bad.log().capture();
  auto& badServices = bad.system<Services>();
  EXPECT_EQ(badServices.sandboxNetwork("AdMob").settings(AdKind::Banner).fill, 1.0);
  bool reported = false;
  for (auto& line : capture.lines())
    reported |= line.find("settings: sandboxAds: networks.AdMob.banner.fill") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST(Services, AnalyticsEventsReachTheFileInThePersistentFolder) {
  testsupport::TempFolder folder("services");
  const std::filesystem::path& dir = folder.path();
  {
    // This World lives only in the inner block: it is destroyed before the file is opened, so the
    // read does not depend on when events are written out.
    World world(options(nlohmann::json::object(), dir.string()));
    analyticsEvent(world, "First Banner");
    auto& services = world.system<Services>();
    EXPECT_TRUE(services.analytics().hasEvent("First Banner"));
    EXPECT_EQ(services.analytics().eventCount("First Banner", "facebook"), 0);
  }
  std::ifstream in(dir / "analytics.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(nlohmann::json::parse(line)["name"], "First Banner");
}

TEST(Services, AndroidServicesFollowTheRunSettings) {
  World world(
      options(nlohmann::json::parse(R"({"installedPackages": ["com.maker.other"], "movies": {"loading.mp4": 1.0}})")));
  auto& services = world.system<Services>();
  EXPECT_TRUE(services.packageManager().isInstalled("com.maker.other"));
  EXPECT_FALSE(services.urlOpener().desktopEnabled());

  services.moviePlayer().playFullScreenMovie("loading.mp4");
  world.runFrames(1);
  world.system<Input>().queueTouch(0, TouchPhase::Began, {100, 100});
  world.runFrames(1);
  EXPECT_FALSE(services.moviePlayer().isPlaying()) << "a touch cancels the movie";

  services.moviePlayer().playFullScreenMovie("loading.mp4");
  // At 60 frames a second, 61 frames are about 1.017 s, just past the 1.0 s length set above.
  world.runFrames(61);
  EXPECT_FALSE(services.moviePlayer().isPlaying()) << "ends by itself after its length";
}

}  // namespace
}  // namespace platform
