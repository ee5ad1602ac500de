// The simulated clock waits for media jobs in flight: a job submitted before a frame is done when
// that frame's routines resume, however long it ran; with "media.settle" 0 or the real clock the
// frame does not wait.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/media_system.h"

namespace {

using namespace platform;

TEST(MediaSettle, AJobIsSeenDoneInTheFrameItWasSubmittedUnlessTheWaitIsOff) {
  for (double settle : {2.0, 0.0}) {
    WorldOptions o;
    o.readBuildList = false;
    o.settings = {{"media", {{"settle", settle}}}};
    World world(o);
    auto slow = [] {
      std::this_thread::sleep_for(std::chrono::milliseconds(120));
      return 7;
    };
    MediaJob<int> job = world.system<MediaSystem>().worker().submit<int>(slow);
    world.frame();
    EXPECT_EQ(job.isDone(), settle > 0) << "settle " << settle;
    EXPECT_TRUE(world.system<MediaSystem>().worker().waitIdle(std::chrono::seconds(5)));
  }
}

}  // namespace
