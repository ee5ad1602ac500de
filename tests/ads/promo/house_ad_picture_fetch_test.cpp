// A house-ad picture into the data folder against a real server: only pictures that decode are
// cached, the cache is used without asking the network, a failing address is not asked again
// at once, and a folder that refuses writes still gives the picture for this run.
#include <filesystem>

#include "ads/promo/download_backoff.h"
#include "ads/promo/house_ad_picture_fetch.h"
#include "platform/core/component.h"
#include "promo_fixture.h"

using namespace MxtAdSdk;
using namespace promotest;
namespace fs = std::filesystem;

namespace {

// Lets a test run the fetch as a routine of the world. The address and name are taken by value
// because the routine is suspended while the download runs and must not depend on strings of its
// caller. The done flag is set after the fetch has returned, so picture is complete once it is
// true.
struct Fetcher : platform::Component {
  HouseAdPicture picture;
  bool done = false;
  platform::Routine run(std::string url, std::string name) {
    co_await fetchHouseAdPicture(world(), url, name, picture);
    done = true;
  }
};

class PictureFetch : public PromoRun {
 protected:
  // Plays frames until one fetch has ended and returns a copy of its result. A new Fetcher for
  // each call keeps an earlier result or done flag from being taken for this one. The default name
  // makes calls share one cache file, which the cache tests build on.
  HouseAdPicture fetch(const std::string& url, const std::string& name = "com.studio.racer.png") {
    auto& f = world->createObject("Fetcher").addComponent<Fetcher>();
    f.startRoutine(f.run(url, name));
    EXPECT_TRUE(playUntil([&] { return f.done; }));
    return f.picture;
  }
};

TEST_F(PictureFetch, OnlyBytesThatDecodeAreWrittenAndEachBadAnswerNamesItsFault) {
  std::vector<uint8_t> png = pngOf(16, 16, {200, 10, 10, 255});
  server.serve("/html.png", {"<html><body>parked</body></html>", 200, "text/html"});
  // Forty bytes still hold the whole 8-byte PNG signature, so a check of the signature alone would
  // let this file through.
  server.serve("/cut.png", HouseAdServer::Answer{std::string(png.begin(), png.begin() + 40)});
  server.serve("/empty.png", HouseAdServer::Answer{""});
  struct Case {
    std::string url;
    const char* errorPart;
  } cases[] = {
      {server.url("/missing.png"), "HTTP 404"},
      {server.url("/html.png"), "not a picture"},
      {server.url("/cut.png"), "not a picture"},
      {server.url("/empty.png"), "not a picture"},
      {downUrl("/icon.png"), "failed"},
      {"file:///etc/passwd.png", "not an http or https address"},
      {"icons/com.studio.racer.png", "not an http or https address"},
  };
  for (const auto& c : cases) {
    HouseAdPicture p = fetch(c.url);
    EXPECT_FALSE(p.ok()) << c.url;
    EXPECT_NE(p.error.find(c.errorPart), std::string::npos) << c.url << " -> " << p.error;
    // The cases share one cache name, so a bad file left by one would also change what the next
    // fetch finds.
    EXPECT_FALSE(cached("com.studio.racer.png")) << c.url;
  }
  server.serve("/good.png", png);
  HouseAdPicture good = fetch(server.url("/good.png"));
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_TRUE(good.downloaded);
  EXPECT_EQ(good.texture->width(), 16);
  EXPECT_EQ(media_test::readFile((data / "com.studio.racer.png").string()), png);  // the bytes as downloaded
}

TEST_F(PictureFetch, ACachedPictureIsUsedWithoutTheNetworkAndADamagedOneIsReplaced) {
  std::vector<uint8_t> png = pngOf(8, 8, {0, 200, 0, 255});
  server.serve("/icon.png", png);
  ASSERT_TRUE(fetch(server.url("/icon.png")).ok());
  start();  // the next run
  HouseAdPicture again = fetch(server.url("/icon.png"));
  EXPECT_TRUE(again.fromCache);
  EXPECT_EQ(server.hits("/icon.png"), 1);
  // The address is dead but the file name is the same, so the picture is found by its name in the
  // folder and not by where it came from.
  HouseAdPicture offline = fetch(downUrl("/icon.png"));
  EXPECT_TRUE(offline.ok() && offline.fromCache);

  // The file still exists and is not empty; only decoding it shows that it has to be downloaded
  // again.
  fs::resize_file(data / "com.studio.racer.png", 20);
  HouseAdPicture replaced = fetch(server.url("/icon.png"));
  ASSERT_TRUE(replaced.ok()) << replaced.error;
  EXPECT_TRUE(replaced.downloaded);
  EXPECT_EQ(media_test::readFile((data / "com.studio.racer.png").string()), png);
}

TEST_F(PictureFetch, AFailedAddressIsNotAskedAgainUntilItsBackOffEnds) {
  server.serve("/html.png", {"<html></html>", 200, "text/html"});
  const std::string url = server.url("/html.png");
  HouseAdPicture first = fetch(url);
  EXPECT_DOUBLE_EQ(first.retryAfter, DownloadBackoff::kFirstDelay);
  HouseAdPicture second = fetch(url);
  // This answer comes from within the waiting time, so it carries what is left of the delay, and
  // the server sees no second request.
  EXPECT_GT(second.retryAfter, 0);
  EXPECT_EQ(server.hits("/html.png"), 1);
  // The extra tenth of a second takes the clock clearly past the end of the delay.
  playSeconds(DownloadBackoff::kFirstDelay + 0.1);
  HouseAdPicture third = fetch(url);
  EXPECT_EQ(server.hits("/html.png"), 2);
  EXPECT_DOUBLE_EQ(third.retryAfter, 2 * DownloadBackoff::kFirstDelay);
}

TEST(DownloadBackoffRule, DoublesUpToItsBoundAndASuccessForgets) {
  DownloadBackoff b;
  double delay = 0;
  // Ten failures at time 0 mean nine doublings of the first delay, enough to reach the bound.
  for (int i = 0; i < 10; ++i) delay = b.failed("u", 0);
  EXPECT_DOUBLE_EQ(delay, DownloadBackoff::kMaxDelay);
  // The wait counts from the last failure, at 0, so 60 seconds later it is 60 shorter.
  EXPECT_DOUBLE_EQ(b.waitBeforeRetry("u", 60), DownloadBackoff::kMaxDelay - 60);
  b.succeeded("u");
  EXPECT_DOUBLE_EQ(b.waitBeforeRetry("u", 0), 0);
}

TEST_F(PictureFetch, APictureThatCannotBeWrittenIsStillGivenForThisRun) {
  server.serve("/icon.png", pngOf(8, 8, {0, 0, 200, 255}));
  // The file cannot be written: a folder stands where it would go.
  fs::create_directory(data / "com.studio.racer.png");
  HouseAdPicture p = fetch(server.url("/icon.png"));
  EXPECT_TRUE(p.ok());
  // A failed write is reported apart from error, which is why ok() holds although nothing was
  // cached.
  EXPECT_NE(p.writeError.find("com.studio.racer.png"), std::string::npos) << p.writeError;
  // The one entry is the folder made above; a leftover temporary file would be a second.
  EXPECT_EQ(files(), std::vector<std::string>{"com.studio.racer.png"});  // no temporary file left behind
}

}  // namespace
