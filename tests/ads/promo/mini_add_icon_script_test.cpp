// Icons of the maker's other games on a screen element, against a real server and data folder.
#include <filesystem>

#include "ads/promo/mini_add_icon_script.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "promo_fixture.h"

using namespace MxtAdSdk;
using namespace promotest;
namespace fs = std::filesystem;

namespace {

// Puts the icon script on a canvas element and lets it draw games from ZorvikAds::arlist. The
// icons pass through the server and the data folder, and the tests watch the script's flags, its
// Image and the addresses it opened. Tests set or change the list at chosen moments, because the
// script reads it again for every draw, and start() gives a new run that keeps the cached files.
class IconTest : public PromoRun {
 protected:
  // An icon element on a canvas; with `second`, the child image a slide brings in.
  MiniADdIcon_script& icon(bool second, bool rotate) {
    auto& canvas = world->createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    auto& element = world->createObject("Icon", &canvas);
    element.addComponent<platform::RectTransform>().sizeDelta = {100, 100};
    element.addComponent<platform::Image>();
    auto& script = element.addComponent<MiniADdIcon_script>();
    // Set before the first frame is played, so the script finds its rotation setting when it
    // starts working.
    script.switchadicon = rotate;
    if (second) {
      auto& next = world->createObject("Next", &element);
      // The offset equals the element's width of 100, so the second picture waits just beside the
      // first and a slide covers one full width.
      next.addComponent<platform::RectTransform>().anchoredPosition = {100, 0};
      next.addComponent<platform::Image>();
    }
    return script;
  }
  std::string iconUrl(const std::string& package) { return server.url("/icons/" + package + ".png"); }
  void serveIcons(std::initializer_list<const char*> packages) {
    // Gives the icons different reds: 40, 100, 160, 220. A fifth would wrap round to 24.
    uint8_t v = 40;
    for (const char* p : packages) {
      server.serve(std::string("/icons/") + p + ".png", pngOf(32, 32, {v, 100, 200, 255}));
      v = static_cast<uint8_t>(v + 60);
    }
  }
  // Returns the whole list of opened addresses, so a comparison also fails if a tap opens one page
  // too many.
  std::vector<std::string> opened() {
    std::vector<std::string> out;
    for (const auto& o : world->system<platform::Services>().urlOpener().opened()) out.push_back(o.url);
    return out;
  }
  static platform::Image* imageOf(MiniADdIcon_script& s) { return s.getComponent<platform::Image>(); }
};

TEST_F(IconTest, ShowsACachedIconOfARandomGameAndItsTapOpensThatGamesStorePage) {
  serveIcons({"com.studio.racer"});
  ZorvikAds::arlist = std::vector<std::string>{iconUrl("com.studio.racer")};
  auto& s = icon(false, false);
  ASSERT_TRUE(playUntil([&] { return imageOf(s)->enabled() && imageOf(s)->sprite; }));
  EXPECT_TRUE(cached("com.studio.racer.png"));
  EXPECT_EQ(imageOf(s)->sprite->texture()->width(), 32);
  EXPECT_FLOAT_EQ(imageOf(s)->sprite->pixelsPerUnit(), 128);
  EXPECT_TRUE(logged("Count-1"));
  s.OnMiniaddicon();
  EXPECT_EQ(opened(), std::vector<std::string>{"market://details?id=com.studio.racer"});

  // The next run, with the server gone: the icon comes from the cache.
  start();
  ZorvikAds::arlist = std::vector<std::string>{downUrl("/icons/com.studio.racer.png")};
  auto& again = icon(false, false);
  ASSERT_TRUE(playUntil([&] { return imageOf(again)->sprite != nullptr; }));
  // The one request is from the first run; the second took the icon from the folder although its
  // address was dead.
  EXPECT_EQ(server.totalHits(), 1);
}

TEST_F(IconTest, AnIconThatCannotBeLoadedHidesItsElement) {
  ZorvikAds::arlist = std::vector<std::string>{downUrl("/icons/com.studio.racer.png")};
  auto& s = icon(false, false);
  ASSERT_TRUE(playUntil([&] { return !s.gameObject().activeSelf(); }));
  EXPECT_TRUE(logged("this run"));
  EXPECT_FALSE(cached("com.studio.racer.png"));
}

TEST_F(IconTest, HouseAdsOffOrNoIconsHideTheElementAtOnce) {
  // The first pass turns house ads off; the second turns them on but puts no game in the list.
  for (bool backfill : {false, true}) {
    start();
    ZorvikAds::isBackFilledEnabled = backfill;
    auto& s = icon(false, false);
    // A single frame is enough, since the element has to hide without waiting for any download.
    world->frame();
    EXPECT_FALSE(s.gameObject().activeSelf()) << backfill;
  }
}

TEST_F(IconTest, SlidesToAnotherGameAndTheSlideWaitsForAPictureStillLoading) {
  serveIcons({"com.studio.racer", "com.studio.pilot"});
  // The second game's icon takes longer than the 4 s before the first slide.
  auto pilot = pngOf(32, 32, {9, 9, 9, 255});
  // Replaces the prompt answer that serveIcons set for the pilot with a picture that arrives late.
  server.serve("/icons/com.studio.pilot.png", {std::string(pilot.begin(), pilot.end()), 200, "image/png", 1500});
  // The first draw can only give the racer; the pilot joins the list before the next one.
  ZorvikAds::arlist = std::vector<std::string>{iconUrl("com.studio.racer")};
  auto& s = icon(true, true);
  // Waits until the first draw is settled on the racer; adding the pilot any earlier could let it
  // be drawn first.
  ASSERT_TRUE(playUntil([&] { return s.checkurl && imageOf(s)->sprite; }));
  ZorvikAds::arlist->push_back(iconUrl("com.studio.pilot"));
  // isTransicon says that a slide is due and isNicon that its picture is ready. Here the first is
  // true and the second still false, which is the waiting state under test.
  ASSERT_TRUE(playUntil([&] { return s.isTransicon; }, 6000));
  EXPECT_FALSE(s.isNicon);
  // Either flag ends the wait, because a slide that starts in the same frame may have used up
  // isNicon before the test can see it.
  ASSERT_TRUE(playUntil([&] { return s.isNicon || s.checktransition; }, 20000));
  EXPECT_TRUE(s.checktransition);  // started the moment the picture was there
  EXPECT_FALSE(s.isTransicon);
  ASSERT_TRUE(playUntil([&] { return !s.checktransition; }));
  EXPECT_EQ(s.tempaddpackage, "com.studio.pilot");
  EXPECT_EQ(s.miniicon_url, "market://details?id=com.studio.pilot");
  // After the slide the element itself carries the new game and is back at 0, ready for another
  // slide over the same distance.
  EXPECT_EQ(s.transform().localPosition().x, 0);
}

TEST_F(IconTest, AnElementWithoutAChildNeverRotates) {
  serveIcons({"com.studio.racer", "com.studio.pilot"});
  ZorvikAds::arlist = std::vector<std::string>{iconUrl("com.studio.racer"), iconUrl("com.studio.pilot")};
  auto& s = icon(false, true);
  playSeconds(10);
  // The test asked for rotation, so the script must have switched it off itself on finding no
  // child.
  EXPECT_FALSE(s.switchadicon);
  // Ten seconds are long enough for further draws, yet only one of the two icons was requested.
  EXPECT_EQ(server.totalHits(), 1);
}

TEST_F(IconTest, TheCrossButtonHidesTheIconForElevenSecondsOfGameTime) {
  serveIcons({"com.studio.racer"});
  ZorvikAds::arlist = std::vector<std::string>{iconUrl("com.studio.racer")};
  auto& s = icon(false, false);
  ASSERT_TRUE(playUntil([&] { return imageOf(s)->sprite != nullptr; }));
  s.OnCrossbtn();
  world->frame();
  EXPECT_FALSE(s.gameObject().activeSelf());
  // Just short of the eleven seconds. The count has to go on although the element is inactive.
  playSeconds(10.8);
  EXPECT_FALSE(s.gameObject().activeSelf());
  world->time().setTimeScale(0);  // a paused game does not bring it back
  playSeconds(3);
  EXPECT_FALSE(s.gameObject().activeSelf());
  world->time().setTimeScale(1);
  // Game time is now 10.8 + 0.4 = 11.2 seconds; the three paused seconds add nothing.
  playSeconds(0.4);
  EXPECT_TRUE(s.gameObject().activeSelf());
}

TEST_F(IconTest, AListEmptiedByALaterDocumentHidesTheIconInsteadOfDrawingFromNothing) {
  serveIcons({"com.studio.racer", "com.studio.pilot"});
  ZorvikAds::arlist = std::vector<std::string>{iconUrl("com.studio.racer"), iconUrl("com.studio.pilot")};
  // Rotation is on, so the script comes back to the list for a second draw after the first icon is
  // up.
  auto& s = icon(true, true);
  ASSERT_TRUE(playUntil([&] { return imageOf(s)->sprite != nullptr; }));
  ZorvikAds::arlist = std::vector<std::string>{};  // the global document listed no game
  playSeconds(5);                                  // the next draw is due at 2 s
  EXPECT_FALSE(s.gameObject().activeSelf());
}

TEST_F(IconTest, WhileTheServerFailsTheRotationAsksItAFewTimesAMinuteNotEveryFrame) {
  serveIcons({"com.studio.racer"});
  ZorvikAds::arlist = std::vector<std::string>{iconUrl("com.studio.racer")};
  auto& s = icon(true, true);
  ASSERT_TRUE(playUntil([&] { return s.checkurl && imageOf(s)->sprite; }));
  // Neither new game is served, and both join after the racer is shown, so each of their requests
  // comes from the rotation.
  ZorvikAds::arlist->push_back(iconUrl("com.studio.pilot"));
  ZorvikAds::arlist->push_back(iconUrl("com.studio.diver"));
  playSeconds(60);  // the other two answer 404 throughout
  const int failing = server.hits("/icons/com.studio.pilot.png") + server.hits("/icons/com.studio.diver.png");
  EXPECT_GE(failing, 2);
  // Twelve requests in 60 seconds are one every five seconds on average, where one per frame would
  // be thousands. The lower bound of 2 proves that it does keep trying.
  EXPECT_LE(failing, 12);
  // The racer stays on screen; a failed next picture must not hide the one already shown.
  EXPECT_TRUE(s.gameObject().activeSelf());
}

}  // namespace
