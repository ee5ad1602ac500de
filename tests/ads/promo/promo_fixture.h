#pragma once
// A run of the house ads against a real HTTP server on loopback and a real persistent data
// folder: the configuration lists point at the server, pictures and GIFs are real PNG and GIF
// files, and frames are played until what the test waits for has happened.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/temp_folder.h"
#include "ads/config/config_environment.h"
#include "ads/config/zorvik_ads.h"
#include "image_magick.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/png_codec.h"

#include "../../support/loopback_server.h"

namespace promotest {

// Serves `files` by path; a path may answer with another status; counts requests per path and
// the most requests that were in flight at once.
class HouseAdServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    std::string type = "application/octet-stream";
    int delayMs = 0;
  };

  HouseAdServer() {
    loopback_.routes().Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Answer answer;
      {
        std::lock_guard lock(mutex_);
        ++hits_[req.path];
        auto it = files_.find(req.path);
        if (it == files_.end()) {
          answer = {"<html><body>not found</body></html>", 404, "text/html"};
        } else {
          answer = it->second;
        }
      }
      int now = ++inFlight_;
      for (int seen = maxInFlight_; now > seen && !maxInFlight_.compare_exchange_weak(seen, now);) {
      }
      if (answer.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
      --inFlight_;
      res.status = answer.status;
      res.set_content(answer.body, answer.type.c_str());
    });
    loopback_.start();
  }

  std::string url(const std::string& path) const { return loopback_.url(path); }
  void serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    files_[path] = std::move(answer);
  }
  void serve(const std::string& path, const std::vector<uint8_t>& bytes) {
    serve(path, Answer{std::string(bytes.begin(), bytes.end())});
  }
  int hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  int totalHits() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& [p, h] : hits_) n += h;
    return n;
  }
  int maxInFlight() const { return maxInFlight_; }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Answer> files_;
  std::map<std::string, int> hits_;
  std::atomic<int> inFlight_{0};
  std::atomic<int> maxInFlight_{0};
  testsupport::LoopbackServer loopback_;  // last: stopped before what its handler reads goes
};

// An address on loopback where no server listens: the server is down.
inline std::string downUrl(const std::string& path) { return "http://127.0.0.1:9" + path; }

inline std::vector<uint8_t> pngOf(int width, int height, platform::Rgba32 color) {
  platform::RgbaImage image = media_test::solid(width, height, color);
  return platform::encodePng(image.pixels.data(), width, height).value();
}

// A GIF of `frames` frames of width x height, frame i filled with a colour of its own, each
// shown `delayCs` centiseconds.
inline std::vector<uint8_t> gifOf(const media_test::TempDir& dir, int frames, int width, int height, int delayCs = 10) {
  std::vector<media_test::GifFrameSpec> specs;
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<uint8_t>(20 + (i * 37) % 200);
    specs.push_back(
        {media_test::solid(width, height, {v, static_cast<uint8_t>(255 - v), 90, 255}), 0, 0, "None", delayCs});
  }
  return media_test::makeGif(dir, width, height, specs);
}

class PromoRun : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    world.reset();
    std::error_code ignored;
    std::filesystem::permissions(data, std::filesystem::perms::owner_all,
                                 ignored);  // removable whatever a test did to it
  }

  // A fresh run on the same data folder (the next start of the app).
  void start(const std::string& platformName = "android") {
    world.reset();
    platform::WorldOptions o;
    o.readBuildList = false;
    o.dataDir = data.string();
    // "settle" 0: the frames do not wait for requests in flight, so a server's latency in real
    // time shows as frames that pass while the download runs (the window's real clock).
    o.settings = {{"platform", platformName}, {"web", {{"timeout", 5.0}, {"connectTimeout", 2.0}, {"settle", 0.0}}}};
    world = std::make_unique<platform::World>(o);
    world->log().capture();
    MxtAdSdk::ZorvikAds::attach(*world);
    MxtAdSdk::ConfigContext::environment->seed = 7;
    MxtAdSdk::ZorvikAds::isBackFilledEnabled = true;
  }

  // Plays frames (sleeping a little so the web and media workers can answer) until `done`
  // holds; false after `frames` frames once 20 s of real time have passed too (a busy machine
  // answers late, never wrongly).
  bool playUntil(const std::function<bool()>& done, int frames = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; i < frames || std::chrono::steady_clock::now() < deadline; ++i) {
      if (done()) return true;
      world->frame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  void playSeconds(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) {
      world->frame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  bool cached(const std::string& name) const { return std::filesystem::is_regular_file(data / name); }
  std::vector<std::string> files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(data)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  const std::vector<std::string>& lines() { return world->log().capture().lines(); }
  bool logged(const std::string& line) { return world->log().capture().contains(line); }
  bool loggedContaining(const std::string& part) {
    for (const auto& l : lines()) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

  testsupport::TempFolder dataFolder{"promo-test"};
  const std::filesystem::path& data = dataFolder.path();
  std::unique_ptr<platform::World> world;
  HouseAdServer server;
  media_test::TempDir tmp;
};

}  // namespace promotest
