// A routine hands GIF bytes to the world's worker and waits for the frames without blocking
// the frames of the game.
#include "platform/media/media_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "image_magick.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/gif_decoder.h"

using namespace platform;
using namespace media_test;

namespace {

// The test fills bytes before starting load(), which writes its results into the other fields for
// the test to read between frames.
struct GifLoader : Component {
  std::vector<uint8_t> bytes;
  size_t frames = 0;
  std::string error;
  bool finished = false;
  int64_t framesWaited = 0;

  Routine load() {
    MediaJob<GifAnimation> job = GifDecoder::decodeAsync(world().system<MediaSystem>().worker(), bytes);
    const int64_t startFrame = world().time().frameCount();
    // The lambda refers to job by reference. Both are locals of the routine, so they stay alive
    // while it is suspended.
    auto done = [&job] { return job.isDone(); };
    co_await until(done);
    framesWaited = world().time().frameCount() - startFrame;
    if (job.ok()) {
      frames = job.value().frames.size();
    } else {
      error = job.error();
    }
    // Set last and on both paths, so a test that sees it true can read either frames or error.
    finished = true;
  }
};

}  // namespace

// One loader gets a whole GIF of two frames and the other only its first half, so success and
// failure travel the same route through the worker in one world.
TEST(MediaSystem, RoutineAwaitsAGifDecodedOnTheWorker) {
  REQUIRE_CONVERT();
  TempDir dir;
  const auto gif = makeGif(dir, 16, 16, {{solid(16, 16, {255, 0, 0, 255})}, {solid(4, 4, {0, 0, 255, 255}), 3, 3}});
  ASSERT_FALSE(gif.empty());

  WorldOptions options;
  options.readBuildList = false;
  World world(options);
  auto& good = world.createObject("Good").addComponent<GifLoader>();
  auto& bad = world.createObject("Bad").addComponent<GifLoader>();
  good.bytes = gif;
  bad.bytes = {gif.begin(), gif.begin() + long(gif.size() / 2)};
  good.startRoutine(good.load());
  bad.startRoutine(bad.load());
  // The loop ends early once both loaders finish. The short sleep gives the worker time, and the
  // limit of 5000 frames turns a hang into a failed assertion.
  for (int i = 0; i < 5000 && !(good.finished && bad.finished); ++i) {
    world.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(good.finished && bad.finished);
  EXPECT_EQ(good.frames, 2u);
  EXPECT_GE(good.framesWaited, 1);  // the answer comes in a later frame, never inline
  EXPECT_EQ(bad.frames, 0u);
  EXPECT_EQ(bad.error.rfind("GIF", 0), 0u) << bad.error;
}
