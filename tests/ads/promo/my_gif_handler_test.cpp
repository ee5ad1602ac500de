// GIF house ads: the loader's walk over the list, the cache it writes and reads back, the slots
// that show the GIFs, against a real server and data folder.
#include <filesystem>
#include <fstream>

#include "ads/mediation/house_ad_hooks.h"
#include "ads/promo/gif_cache.h"
#include "ads/promo/m_uni_gif.h"
#include "ads/promo/my_gif_handler.h"
#include "platform/core/data_paths.h"
#include "platform/services/services.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "promo_fixture.h"

using namespace MxtAdSdk;
using namespace promotest;
namespace fs = std::filesystem;

namespace {

// Sends real GIFs from the server through MyGifHandler to the slots that show them. The handler
// walks ZorvikAds::arlistgif, takes each GIF from the data folder or the server and collects the
// loaded ones in Gifs, from where a MUni_Gif slot picks one for its UniGifImage. The list has to
// be set before the handler is created. The folder and the server's hit counts outlast start(),
// which is how tests tell a cached GIF from a downloaded one.
class GifTest : public PromoRun {
 protected:
  std::string gifUrl(const std::string& package) { return server.url("/gif/" + package + ".gif"); }
  // Two different delays: delayMs is how long the server waits before it answers, delayCs how long
  // each frame is shown, in hundredths of a second as GIF files store it. The pictures are 24 x
  // 12, a shape of 2:1 that the slot test relies on.
  void serveGif(const std::string& package, int frames, int delayMs = 0, int delayCs = 10) {
    auto bytes = gifOf(tmp, frames, 24, 12, delayCs);
    // A failed ASSERT leaves only this helper; the calling test goes on without the GIF being
    // served.
    ASSERT_FALSE(bytes.empty());
    server.serve("/gif/" + package + ".gif", {std::string(bytes.begin(), bytes.end()), 200, "image/gif", delayMs});
  }
  MyGifHandler& handler() { return world->createObject("GifHandler").addComponent<MyGifHandler>(); }
  // A "GifSplash" slot; inactive until the test enables it.
  MUni_Gif& slot() {
    auto& splash = world->createObject("GifSplash");
    // Inactive before the script is added, so that nothing is enabled until m_uniGifImage is
    // connected and the test turns the slot on.
    splash.setActive(false);
    auto& image = world->createObject("GifImage", &splash);
    image.addComponent<platform::RectTransform>().sizeDelta = {300, 300};
    image.addComponent<platform::RawImage>();
    auto& gifImage = image.addComponent<UniGifImage>();
    auto& s = splash.addComponent<MUni_Gif>();
    s.m_uniGifImage = &gifImage;
    return s;
  }
  static int count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST_F(GifTest, AGifIsCachedAsNumberedFramesAndItsIndexAndReadBackNextRunWithoutADownload) {
  serveGif("com.studio.racer", 12);
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
  auto& h = handler();
  // The index is written after the frames, so once it exists all twelve pictures must be there
  // too.
  ASSERT_TRUE(playUntil([&] { return cached("com.studio.racer_gif_.txt"); }));
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(cached("com.studio.racer_gif_" + std::to_string(i) + ".png")) << i;
  EXPECT_FALSE(cached("com.studio.racer_gif_12.png"));
  ASSERT_FALSE(h.IsEmpty());
  EXPECT_TRUE(HouseAdHooks::isGifAvailable(*world));
  EXPECT_EQ(h.GetFromArray("com.studio.racer")->LoopCount, 12);
  EXPECT_TRUE(logged("get call from outer space"));

  start();
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
  auto& again = handler();
  ASSERT_TRUE(playUntil([&] { return !again.IsEmpty(); }));
  EXPECT_EQ(again.GetFromArray("com.studio.racer")->MyGif.size(), 12u);
  EXPECT_EQ(again.GetFromArray("com.studio.racer")->Width, 24);
  EXPECT_EQ(server.totalHits(), 1);
  // This line was logged when the first run downloaded the GIF, so its absence confirms that the
  // second one read the folder.
  EXPECT_FALSE(logged("get call from outer space"));
}

TEST_F(GifTest, GifsAreDownloadedOneAfterTheOtherAndACachedOneReadsBackMeanwhile) {
  serveGif("com.studio.a", 3, 1000);
  serveGif("com.studio.b", 3, 1000);
  serveGif("com.studio.c", 3);
  // c was cached by an earlier run.
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.c")};
  auto& first = handler();
  // Waits for the loader to finish as well, so the next run does not begin in the middle of its
  // work.
  ASSERT_TRUE(playUntil([&] { return cached("com.studio.c_gif_.txt") && !first.IsLoadingAnyFromOuterSpace; }));
  start();
  // The cached c stands between two slow downloads. The expected order of arrival is c, a, b:
  // reading c does not wait for a, while b does.
  ZorvikAds::arlistgif =
      std::vector<std::string>{gifUrl("com.studio.a"), gifUrl("com.studio.c"), gifUrl("com.studio.b")};
  auto& h = handler();
  ASSERT_TRUE(playUntil([&] { return h.Gifs.allGifs.size() == 3; }));
  // c came back from the cache while a was still downloading; b waited for a's download.
  EXPECT_EQ(h.Gifs.allGifs[0]->Name, "com.studio.c");
  EXPECT_EQ(h.Gifs.allGifs[1]->Name, "com.studio.a");
  EXPECT_EQ(h.Gifs.allGifs[2]->Name, "com.studio.b");
  EXPECT_EQ(server.maxInFlight(), 1);
  // The one hit dates from the run that cached c.
  EXPECT_EQ(server.hits("/gif/com.studio.c.gif"), 1);
}

TEST_F(GifTest, ABrokenCacheIsNoCacheAndTheGifIsDownloadedAndWrittenAgain) {
  serveGif("com.studio.racer", 4);
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
  auto& first = handler();
  // The cache has to be complete and the loader idle before the first case damages a file.
  ASSERT_TRUE(playUntil([&] { return cached("com.studio.racer_gif_.txt") && !first.IsLoadingAnyFromOuterSpace; }));
  struct Case {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"damaged frame", [&] { fs::resize_file(data / "com.studio.racer_gif_2.png", 25); }},
      {"frame missing", [&] { fs::remove(data / "com.studio.racer_gif_3.png"); }},
      {"index missing", [&] { fs::remove(data / "com.studio.racer_gif_.txt"); }},
      {"index with a huge frame count",
       [&] { std::ofstream(data / "com.studio.racer_gif_.txt") << "com.studio.racer\n0\n2000000000\n24\n12\n0.1"; }},
  };
  // Each case damages the cache that the previous one restored, so a case may end only when the
  // folder reads back whole.
  for (const auto& c : cases) {
    c.damage();
    // Taken before the new run because hits add up over all runs; the run must add exactly one.
    const int downloads = server.hits("/gif/com.studio.racer.gif");
    start();
    ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
    auto& h = handler();
    // A loaded GIF alone is not enough: both loading flags must be down, so that neither a read
    // nor a download is still going on when the hits are compared.
    ASSERT_TRUE(playUntil([&] {
      return !h.IsEmpty() && !h.IsLoadingAnyFromOuterSpace && !h.IsLoadingAnyFromPersistance;
    })) << c.what;
    EXPECT_EQ(server.hits("/gif/com.studio.racer.gif"), downloads + 1) << c.what;
    // Four frames show that nothing of the damaged cache, such as its false frame count, reached
    // the loaded GIF.
    EXPECT_EQ(h.GetFromArray("com.studio.racer")->MyGif.size(), 4u) << c.what;
    // The rewritten cache reads back whole once its writing has ended.
    const std::string folder = world->system<platform::DataPaths>().persistentDataPath();
    EXPECT_TRUE(playUntil([&] { return static_cast<bool>(GifCache::read(folder, "com.studio.racer")); })) << c.what;
  }
}

TEST_F(GifTest, FailedAndRefusedDownloadsLeaveTheEntryUnloadedAndTheLoaderGoesOn) {
  serveGif("com.studio.good", 2);
  // The download itself succeeds with status 200, so this entry fails at decoding and logs a
  // different message from the addresses that cannot be fetched.
  server.serve("/gif/com.studio.html.gif", {"<html>parked</html>", 200, "text/html"});
  // A text that is no web address is refused, not read as a file of the app.
  ZorvikAds::arlistgif = std::vector<std::string>{downUrl("/gif/com.studio.down.gif"),
                                                  gifUrl("com.studio.missing"),
                                                  gifUrl("com.studio.html"),
                                                  "../../etc/com.studio.local.gif",
                                                  "",
                                                  gifUrl("com.studio.good")};
  auto& h = handler();
  // The good GIF is last in the list, so its arrival proves that the loader got past every entry
  // before it.
  ASSERT_TRUE(playUntil([&] { return h.ExistInArray("com.studio.good"); }));
  // Entries that failed leave nothing in the collection, not even an empty GIF that a slot could
  // pick.
  EXPECT_EQ(h.Gifs.allGifs.size(), 1u);
  EXPECT_TRUE(loggedContaining("File load error.\n"));
  EXPECT_TRUE(loggedContaining("File load error.\nHTTP 404"));
  EXPECT_TRUE(logged("Gif texture get error."));
  EXPECT_TRUE(loggedContaining("refused GIF address ../../etc/com.studio.local.gif: not an http or https address"));
  EXPECT_TRUE(loggedContaining("names no package"));
  EXPECT_FALSE(cached("com.studio.html_gif_0.png"));
}

TEST_F(GifTest, ASlotShowsARandomLoadedGifAndOneEnabledTooEarlyIsFilledWhenOneLoads) {
  // The 300 ms keep the GIF away long enough for the slot to be tapped and enabled while nothing
  // is loaded.
  serveGif("com.studio.racer", 3, 300);
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
  handler();
  MUni_Gif& early = slot();
  early.OnGifaddicon();
  EXPECT_TRUE(logged("No Gif to Click"));
  early.gameObject().setActive(true);
  // Still empty right after enabling. The slot is not enabled a second time, so the picture that
  // appears later is filled in when the GIF loads.
  EXPECT_EQ(early.m_uniGifImage->shown(), nullptr);
  ASSERT_TRUE(playUntil([&] { return early.m_uniGifImage->shown() != nullptr; }));
  EXPECT_EQ(early.m_uniGifImage->shown()->Name, "com.studio.racer");
  // Fitted to the GIF's 2:1 inside the 300 x 300 the scene gave.
  EXPECT_FLOAT_EQ(early.m_uniGifImage->getComponent<platform::RectTransform>()->sizeDelta.y, 150);
  // The same tap that only logged a message before now opens the store page of the GIF on show.
  early.OnGifaddicon();
  EXPECT_TRUE(world->system<platform::Services>().urlOpener().wasOpened("market://details?id=com.studio.racer"));
}

TEST_F(GifTest, FramesPlayAtTheirOwnDelaysFromTheUnscaledClock) {
  serveGif("com.studio.racer", 4, 0, 50);  // half a second per frame
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
  auto& h = handler();
  ASSERT_TRUE(playUntil([&] { return !h.IsEmpty(); }));
  MUni_Gif& s = slot();
  s.gameObject().setActive(true);
  UniGifImage& image = *s.m_uniGifImage;
  auto* raw = image.getComponent<platform::RawImage>();
  EXPECT_EQ(image.shownFrame(), 0);
  world->time().setTimeScale(0);  // a paused game still animates its ads
  std::vector<int> seen;
  // The 300 frames are five seconds, or ten half-second steps. Samples fall at frames 14, 44, 74
  // and so on, away from the moments of change, and four GIF frames over ten steps give 0 to 3
  // twice and then 0, 1.
  for (int i = 0; i < 300; ++i) {
    world->frame();
    if (i % 30 == 14) seen.push_back(image.shownFrame());  // a quarter second into each half
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
  // The raw image must hold the texture of GIF frame 1, the last one sampled.
  EXPECT_EQ(raw->texture, h.GetFromArray("com.studio.racer")->MyGif[1].texture);
}

TEST_F(GifTest, WithHouseAdsOffTheSlotHandsOverToItsIconAndHides) {
  ZorvikAds::isBackFilledEnabled = false;
  // The list is filled on purpose, so it is the switch and not a lack of GIFs that makes the slot
  // give way.
  ZorvikAds::arlistgif = std::vector<std::string>{gifUrl("com.studio.racer")};
  MUni_Gif& s = slot();
  auto& icon = world->createObject("IconInstead");
  // The icon starts inactive and is connected before the slot is enabled, so only the slot can
  // have turned it on.
  icon.setActive(false);
  s.switchAdicon = &icon;
  s.gameObject().setActive(true);
  world->frame();
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_FALSE(s.gameObject().activeSelf());
}

}  // namespace
