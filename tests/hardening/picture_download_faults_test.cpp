// The house-ad picture downloads against servers that fail in the ways real ones do: icons and
// full-screen pictures go from the web request into a texture, GIFs through the decoder on the
// media worker, and only what arrived whole and decoded is written to the persistent data
// folder. Whatever the server does, the download ends with an error that names the address and
// the fault, frames keep running while it waits, and the data folder gets nothing.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../support/temp_folder.h"
#include "fault_server.h"
#include "platform/core/component.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/gif_decoder.h"
#include "platform/media/media_system.h"
#include "platform/media/png_codec.h"
#include "platform/media/texture.h"
#include "platform/net/web_client.h"

namespace fs = std::filesystem;
using hardening::Fault;
using hardening::FaultServer;

namespace {

enum class Kind { Picture, Gif };

// One download as the house ads make it: fetch, decode (a picture into a texture on the main
// thread, a GIF on the media worker), and only then cache: the picture's own bytes, or a GIF's
// frames as numbered PNG files.
struct PictureDownload : platform::Component {
  Kind kind = Kind::Picture;
  std::string url;
  std::string cacheName;
  bool finished = false;
  std::string error;
  int framesWhilePending = 0;

  void update() override {
    if (!finished) ++framesWhilePending;
  }

  platform::Routine run() {
    platform::WebRequest request = co_await world().system<platform::WebClient>().get(url);
    if (!request.succeeded()) {
      error = request.error();
    } else if (kind == Kind::Picture) {
      platform::Texture texture;
      platform::MediaStatus decoded = texture.loadImage(request.bytes());
      error = decoded ? paths().writePersistentFile(cacheName, request.bytes()) : decoded.error();
    } else {
      auto job = platform::GifDecoder::decodeAsync(world().system<platform::MediaSystem>().worker(), request.bytes());
      co_await platform::until([&job] { return job.isDone(); });
      error = job.ok() ? cacheFrames(job.value()) : job.error();
    }
    if (!error.empty()) error = "download of " + url + " failed: " + error;
    finished = true;
  }

 private:
  platform::DataPaths& paths() { return world().system<platform::DataPaths>(); }
  std::string cacheFrames(const platform::GifAnimation& gif) {
    for (size_t i = 0; i < gif.frames.size(); ++i) {
      std::string written = paths().writePersistentFile(cacheName + "_gif_" + std::to_string(i) + ".png",
                                                        platform::encodeToPng(*gif.frames[i].texture));
      if (!written.empty()) return written;
    }
    return {};
  }
};

std::vector<uint8_t> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataFolder {
 public:
  const std::string& path() const { return folder_.pathString(); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder_.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  testsupport::TempFolder folder_{"hardening-downloads"};
};

// Plays one download in `world` until it finishes (or 20 s of real time have passed).
PictureDownload& play(platform::World& world, Kind kind, const std::string& url) {
  auto& download = world.createObject("Download").addComponent<PictureDownload>();
  download.kind = kind;
  download.url = url;
  download.cacheName = "com.studio.racer";
  if (kind == Kind::Picture) download.cacheName += ".png";
  download.startRoutine(download.run());
  const auto start = std::chrono::steady_clock::now();
  while (!download.finished && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
    world.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return download;
}

platform::WorldOptions worldOptions(const std::string& dataDir) {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.dataDir = dataDir;
  // The simulated clock waits for a request in flight at most 0.2 s ("settle"): a stalled one
  // is then left to run on while the frames go on.
  o.settings = {{"platform", "android"},
                {"network", "reachable"},
                {"web", {{"timeout", 1.0}, {"connectTimeout", 1.0}, {"settle", 0.2}}}};
  return o;
}

std::vector<uint8_t> pictureBytes() {
  std::vector<uint8_t> rgba(64 * 48 * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + i / 251);
  auto png = platform::encodePng(rgba.data(), 64, 48);
  EXPECT_TRUE(png.ok());
  return png.ok() ? png.value() : std::vector<uint8_t>{};
}

std::vector<uint8_t> gifBytes() {
  return readBytes(fs::path(TRANSPORTER_SOURCE_DIR) / "fuzz" / "corpus" / "gif_decoder" / "anim.gif");
}

std::string text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

const char* kindName(Kind kind) { return kind == Kind::Picture ? "picture" : "GIF"; }

}  // namespace

TEST(PictureDownloadFaults, EveryServerFaultEndsTheDownloadAndCachesNothing) {
  struct Case {
    Fault fault;
    // How the error goes on after "download of <url> failed: ", for a picture and for a GIF;
    // empty: the download succeeds.
    std::string pictureError, gifError;
    int minFramesWhilePending;
  };
  // A stalled body keeps the request open until the 1 s limit: frames must run meanwhile.
  // Cut without a length, the web layer sees a finished 200 and only the decoder stands
  // between the cut picture and the cache. The whole body is the control.
  const std::string reset = "Failure when receiving data from the peer", stall = "timeout after 1 s",
                    partial = "Transferred a partial file", huge = "response larger than 8388608 bytes",
                    loop = "too many redirects (more than 5)";
  const Case cases[] = {
      {Fault::Reset, reset, reset, 1},
      {Fault::StallMidBody, stall, stall, 20},
      {Fault::ShortBody, partial, partial, 1},
      {Fault::Huge, huge, huge, 1},
      {Fault::RedirectLoop, loop, loop, 1},
      {Fault::CutWithoutLength, "PNG: ", "GIF: ", 1},
      {Fault::Whole, "", "", 1},
  };
  const std::vector<uint8_t> picture = pictureBytes();
  const std::vector<uint8_t> gif = gifBytes();
  const auto decodedGif = platform::GifDecoder::decode(gif);
  ASSERT_TRUE(decodedGif.ok());
  const size_t gifFrameCount = decodedGif.value().frames.size();
  ASSERT_GT(gifFrameCount, 1u);

  for (Kind kind : {Kind::Picture, Kind::Gif}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kindName(kind)) + ", " + hardening::faultName(c.fault));
      FaultServer server(c.fault, text(kind == Kind::Picture ? picture : gif));
      DataFolder folder;
      platform::World world(worldOptions(folder.path()));
      const std::string url = server.url(kind == Kind::Picture ? "/com.studio.racer.png" : "/com.studio.racer.gif");

      PictureDownload& download = play(world, kind, url);
      ASSERT_TRUE(download.finished) << "the download did not end";
      EXPECT_GE(download.framesWhilePending, c.minFramesWhilePending);
      const std::string& errorPart = kind == Kind::Picture ? c.pictureError : c.gifError;
      if (errorPart.empty()) {
        EXPECT_EQ(download.error, "");
        std::vector<std::string> cached;
        if (kind == Kind::Picture) {
          cached = {"com.studio.racer.png"};
          EXPECT_EQ(readBytes(fs::path(folder.path()) / cached[0]), picture);
        } else {
          for (size_t i = 0; i < gifFrameCount; ++i)
            cached.push_back("com.studio.racer_gif_" + std::to_string(i) + ".png");
          std::sort(cached.begin(), cached.end());
        }
        EXPECT_EQ(folder.names(), cached);
      } else {
        EXPECT_EQ(download.error.rfind("download of " + url + " failed: " + errorPart, 0), 0u) << download.error;
        EXPECT_EQ(folder.names(), std::vector<std::string>{}) << "something reached the data folder";
      }
      world.runFrames(3);  // the run goes on
    }
  }
}
