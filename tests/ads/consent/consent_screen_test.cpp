// The consent screen of the shipped assets, played in a World with a real data folder: OK stores
// the answer on disk at once (a run killed right after it keeps the consent), and a player who
// consented before is taken on to the loading scene without the screen.
#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/temp_folder.h"
#include "ads/consent/ads_consent_first_controller.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"

namespace {

class ConsentScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { world.reset(); }
  void start() {
    platform::WorldOptions o;
    o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
    o.dataDir = dataDir;
    world = std::make_unique<platform::World>(o);
    world->system<platform::Input>();
    world->system<platform::Ui>();
    world->system<platform::Services>();
    ASSERT_TRUE(world->loadSceneNow(0));
  }
  bool press(const std::string& path) {
    bool clicked = world->system<platform::Ui>().press(path) == platform::ClickResult::Clicked;
    world->frame();
    return clicked;
  }
  // What a new run would read from the data folder now, whatever this World still holds.
  int storedConsent() const { return platform::Prefs(dataDir + "/prefs.txt").getInt("ConsentAd"); }
  std::string sceneName() const { return world->activeScene() ? world->activeScene()->name() : ""; }

  testsupport::TempFolder dataFolder{"consent-test"};
  const std::string& dataDir = dataFolder.pathString();
  std::unique_ptr<platform::World> world;
};

TEST_F(ConsentScreenTest, OkStoresTheConsentOnDiskAtOnceAndOpensTheLoadingScene) {
  start();
  for (int i = 0; i < 30 && !world->find("Canvas/ConsentUntick"); ++i) world->frame();
  ASSERT_NE(world->find("Canvas/ConsentUntick"), nullptr) << "the not-ticked panel did not show";
  EXPECT_FALSE(press("Canvas/ConsentTick/OK")) << "OK is on the ticked panel only";
  ASSERT_TRUE(press("Canvas/ConsentUntick/TickBox"));
  ASSERT_TRUE(press("Canvas/ConsentTick/OK"));
  EXPECT_EQ(storedConsent(), 1) << "a run killed now would lose the consent";
  EXPECT_EQ(sceneName(), "Loading");
}

TEST_F(ConsentScreenTest, APlayerWhoConsentedBeforeGoesStraightOn) {
  {
    platform::Prefs prefs(dataDir + "/prefs.txt");
    prefs.setInt("ConsentAd", 1);
    ASSERT_TRUE(prefs.save());
  }
  start();
  world->frame();
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_EQ(*MxtAdSdk::AdsConsentFirstController::firstcount, 1);
}

}  // namespace
