// The full-screen house ad: the background fetch of its pictures and the view in the house-ad
// scene, against a real server and data folder.
#include "ads/mediation/ads_main_manager_controller.h"
#include "ads/mediation/house_ad_hooks.h"
#include "ads/mediation/startup_popup_hooks.h"
#include "ads/promo/full_inster_image_controller.h"
#include "ads/promo/full_inster_image_saver.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "promo_fixture.h"

using namespace MxtAdSdk;
using namespace promotest;

namespace {

// Runs the full-screen ad in two stages that share the picture list in ZorvikAds::arlistfullinster
// and the data folder: the saver downloads the listed pictures into the cache, then a view picks
// one and shows it. Tests fill the list before they create the component that reads it. A call to
// start() begins another run on the same data folder and server, so cached files and hit counts
// carry over from the run before.
class FullScreenTest : public PromoRun {
 protected:
  // The last segment has to be the package id, because the cache name and the store link are made
  // from it: /full/com.studio.a.png is cached as com.studio.a%fullinster.png.
  std::string pictureUrl(const std::string& package) { return server.url("/full/" + package + ".png"); }
  void servePictures(std::initializer_list<const char*> packages, int delayMs = 0) {
    for (const char* p : packages) {
      auto png = pngOf(64, 36, {180, 60, 20, 255});
      server.serve(std::string("/full/") + p + ".png",
                   {std::string(png.begin(), png.end()), 200, "image/png", delayMs});
    }
  }
  FuLLInster_ImageSaver& saver() { return world->createObject("HouseAdLoaders").addComponent<FuLLInster_ImageSaver>(); }
  // The Image is in place before the controller is added and starts disabled, so an enabled Image
  // later proves that the view turned it on.
  FullInster_ImageController& view() {
    auto& picture = world->createObject("Picture");
    picture.addComponent<platform::Image>().setEnabled(false);
    return picture.addComponent<FullInster_ImageController>();
  }
};

TEST_F(FullScreenTest, PicturesAreFetchedInListOrderOneAtATime) {
  // The 150 ms before each answer keep a gap between the first picture and the last, which the
  // checks made halfway through the list depend on.
  servePictures({"com.studio.a", "com.studio.b", "com.studio.c"}, 150);
  ZorvikAds::arlistfullinster =
      std::vector<std::string>{pictureUrl("com.studio.a"), pictureUrl("com.studio.b"), pictureUrl("com.studio.c")};
  auto& s = saver();
  EXPECT_FALSE(HouseAdHooks::isFullScreenFirstAvailable(*world));  // what the mediation asks
  ASSERT_TRUE(playUntil([&] { return s.is_firstAvailable; }));
  EXPECT_TRUE(HouseAdHooks::isFullScreenFirstAvailable(*world));
  EXPECT_TRUE(cached("com.studio.a%fullinster.png"));
  // With c still absent here, the first-available flag is shown to rise before the whole list has
  // been fetched.
  EXPECT_FALSE(cached("com.studio.c%fullinster.png"));
  EXPECT_FALSE(s.is_iterationdone);
  ASSERT_TRUE(playUntil([&] { return s.is_iterationdone; }));
  EXPECT_EQ(s.iterateicon, 3);
  // The hit count alone would also fit three parallel downloads; only the peak of one request in
  // flight proves that they ran in turn.
  EXPECT_EQ(server.maxInFlight(), 1);
  EXPECT_EQ(FuLLInster_ImageSaver::instance->get(), &s);

  // The next run finds them all cached at once.
  start();
  ZorvikAds::arlistfullinster =
      std::vector<std::string>{pictureUrl("com.studio.a"), pictureUrl("com.studio.b"), pictureUrl("com.studio.c")};
  auto& again = saver();
  ASSERT_TRUE(playUntil([&] { return again.is_iterationdone; }));
  // The server still counts the first run's three requests, so an unchanged total means the second
  // run made none.
  EXPECT_EQ(server.totalHits(), 3);
}

TEST_F(FullScreenTest, AFailedDownloadEndsTheFetchForThisRun) {
  // Only b is left unserved. As c would answer, its zero hits below can come only from the fetch
  // having stopped at b.
  servePictures({"com.studio.a", "com.studio.c"});
  ZorvikAds::arlistfullinster =
      std::vector<std::string>{pictureUrl("com.studio.a"), pictureUrl("com.studio.b"), pictureUrl("com.studio.c")};
  auto& s = saver();
  ASSERT_TRUE(playUntil([&] { return logged("Internet not connected-- couldnot find icon"); }));
  // Gives a fetch that went on after the failure time to reach c before the hits are read.
  playSeconds(1);
  EXPECT_TRUE(s.is_firstAvailable);
  EXPECT_EQ(s.iterateicon, 1);
  EXPECT_EQ(server.hits("/full/com.studio.c.png"), 0);
}

TEST_F(FullScreenTest, NothingIsFetchedOffAndroidOrWithHouseAdsOff) {
  servePictures({"com.studio.a"});
  // Run 0 is the desktop with house ads on, run 1 is Android with them off, so each condition has
  // to stop the fetch by itself.
  for (int run = 0; run < 2; ++run) {
    start(run == 0 ? "desktop" : "android");
    ZorvikAds::isBackFilledEnabled = run == 0;
    ZorvikAds::arlistfullinster = std::vector<std::string>{pictureUrl("com.studio.a")};
    auto& s = saver();
    playSeconds(1);
    EXPECT_FALSE(s.is_firstAvailable);
  }
  EXPECT_EQ(server.totalHits(), 0);
}

TEST_F(FullScreenTest, TheViewShowsTheFirstPictureUntilAllAreCachedAndItsButtonsLeave) {
  servePictures({"com.studio.racer", "com.studio.b"});
  ZorvikAds::arlistfullinster = std::vector<std::string>{pictureUrl("com.studio.racer"), pictureUrl("com.studio.b")};
  auto& s = saver();
  ASSERT_TRUE(playUntil([&] { return s.is_firstAvailable; }));
  // Both pictures may be cached by now. Clearing the flag puts the view back in the state where it
  // must take the first picture instead of drawing one from the list.
  s.is_iterationdone = false;
  // The mark works for one view: the first is scaled to 0.8 and leaves isLoadingScene false, so
  // the second appears at full size.
  StartupPopupHooks::run(&StartupPopupHooks::markHouseAdFromLoadingScene, *world);  // the start-up pop-up
  auto& v = view();
  ASSERT_TRUE(playUntil([&] { return *FullInster_ImageController::HomeadIsShowing; }));
  EXPECT_TRUE(HouseAdHooks::isFullScreenShowing(*world));
  EXPECT_EQ(v.temp_addpackage, "com.studio.racer");
  EXPECT_FLOAT_EQ(v.transform().localScale().x, 0.8f);
  EXPECT_FALSE(*FullInster_ImageController::isLoadingScene);
  EXPECT_TRUE(v.getComponent<platform::Image>()->enabled());
  EXPECT_EQ(v.getComponent<platform::Image>()->sprite->texture()->width(), 64);

  int crossed = 0;
  AdsMainManagerController::crossbtn->add([&] { ++crossed; });
  // A stopped clock stands for a paused game, which leaving through the ad button has to set
  // running again.
  world->time().setTimeScale(0);
  v.on_ClickAdButton();
  // Tapping the ad does not raise crossbtn; the count goes up only at the close button further
  // down.
  EXPECT_EQ(crossed, 0);
  EXPECT_EQ(world->time().timeScale(), 1);
  EXPECT_TRUE(world->system<platform::Services>().urlOpener().wasOpened("market://details?id=com.studio.racer"));
  EXPECT_FALSE(*FullInster_ImageController::HomeadIsShowing);

  auto& next = view();
  ASSERT_TRUE(playUntil([&] { return *FullInster_ImageController::HomeadIsShowing; }));
  EXPECT_FLOAT_EQ(next.transform().localScale().x, 1.0f);
  next.on_CloseButton();
  EXPECT_EQ(crossed, 1);
  EXPECT_TRUE(logged("!!!!!!!!!!!!!!!! nativeShowing flag False"));
  EXPECT_TRUE(logged("!!!!!!!!!!!!!!!!!!!! PanelActivate flag False"));
}

TEST_F(FullScreenTest, AnEmptiedListShowsNothingInsteadOfPickingFromIt) {
  servePictures({"com.studio.racer"});
  ZorvikAds::arlistfullinster = std::vector<std::string>{pictureUrl("com.studio.racer")};
  auto& s = saver();
  ASSERT_TRUE(playUntil([&] { return s.is_iterationdone; }));
  // Emptied after the download, so a cached file exists while the list has no entry that an index
  // could point to.
  ZorvikAds::arlistfullinster = std::vector<std::string>{};
  auto& v = view();
  playSeconds(0.5);
  EXPECT_FALSE(v.gameObject().activeSelf());
  EXPECT_FALSE(*FullInster_ImageController::HomeadIsShowing);
}

TEST_F(FullScreenTest, APictureRemovedFromTheCacheIsDownloadedOnTheSpotOrTheViewHides) {
  servePictures({"com.studio.racer"});
  ZorvikAds::arlistfullinster = std::vector<std::string>{pictureUrl("com.studio.racer")};
  auto& s = saver();
  ASSERT_TRUE(playUntil([&] { return s.is_iterationdone; }));
  // Removed after the saver has finished, so the view finds the list complete but the file gone
  // and has to fetch it itself.
  std::filesystem::remove(data / "com.studio.racer%fullinster.png");
  auto& v = view();
  ASSERT_TRUE(playUntil([&] { return *FullInster_ImageController::HomeadIsShowing; }));
  EXPECT_TRUE(cached("com.studio.racer%fullinster.png"));
  v.on_CloseButton();

  std::filesystem::remove(data / "com.studio.racer%fullinster.png");
  // The address now fails but ends in the same package, so the view looks for the same missing
  // file and has no source left for it.
  ZorvikAds::arlistfullinster = std::vector<std::string>{downUrl("/full/com.studio.racer.png")};
  auto& offline = view();
  ASSERT_TRUE(playUntil([&] { return !offline.gameObject().activeSelf(); }));
  EXPECT_TRUE(logged("this run"));
}

}  // namespace
