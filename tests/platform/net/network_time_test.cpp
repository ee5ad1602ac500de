// Network time on the simulated clock: a frame waits, with a bound, for the requests in flight,
// so a response is seen in the frame its request was issued however slow the server; a stalled
// server costs the bound once; a response a server holds back on purpose is not waited for.
#include <atomic>
#include <chrono>
#include <thread>

#include "net_fixture.h"
#include "platform/core/world_options.h"
#include "platform/net/server_holds.h"

namespace {

using namespace platform;
using nettest::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Measures in real time how long World::frame blocks while requests are in flight. The settle
// setting is the longest a frame waits, and it is kept apart from the request's own timeout of 5
// s, so a request can outlast the wait and still be alive. Each test issues a request to a route
// that is slow, stalled or held, runs frames, and checks both the elapsed time and whether the
// response was delivered.
WorldOptions simulated(double settle, bool realClock = false) {
  WorldOptions o;
  o.readBuildList = false;
  o.realClock = realClock;
  o.settings = {{"network", "reachable"}, {"web", {{"settle", settle}, {"timeout", 5.0}}}};
  return o;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The handlers run on server threads and share the atomic flags with the test. The flags are
// declared before the server, so they are destroyed after it.
class NetworkTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.routes().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      res.set_content("slow answer", "text/plain");
    });
    server.routes().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.set_content("too late", "text/plain");
    });
    server.routes().Get("/held", [this](const httplib::Request&, httplib::Response& res) {
      // Announces that this answer is withheld on purpose, so that frames stop waiting for it.
      ServerHolds::hold();
      while (!releaseHeld && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      res.set_content("held answer", "text/plain");
    });
    server.start();
  }
  // Lets handlers still looping in /stall or /held return, so the server can shut down.
  void TearDown() override { stop = true; }

  std::atomic<bool> stop{false}, releaseHeld{false};
  LoopbackServer server;
};

TEST_F(NetworkTimeTest, ASlowResponseIsSeenInTheFrameOfItsRequest) {
  // Each run gets a fresh World, and 150 ms of delay lies well within the 5 s bound.
  for (int run = 0; run < 3; ++run) {
    World world(simulated(5));
    WebRequest r = world.system<WebClient>().get(server.url("/slow"));
    world.frame();
    ASSERT_TRUE(r.isDone()) << "run " << run;
    EXPECT_EQ(r.text(), "slow answer");
  }
}

TEST_F(NetworkTimeTest, AStalledServerCostsTheBoundOnceAndTheRunGoesOn) {
  World world(simulated(0.3));
  world.log().capture();
  WebRequest r = world.system<WebClient>().get(server.url("/stall"));
  auto start = Clock::now();
  world.frame();
  // Slightly under 0.3 s, to allow for timer rounding.
  EXPECT_GE(secondsSince(start), 0.29);
  EXPECT_FALSE(r.isDone());
  start = Clock::now();
  world.runFrames(10);
  // Ten frames that each waited again would take 3 s; the limit is below even one more bound.
  EXPECT_LT(secondsSince(start), 0.25) << "later frames waited for the late request again";
  bool warned = false;
  for (const auto& line : world.log().capture().lines())
    warned = warned || line.find("is still running after 0.3 s of real time") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(NetworkTimeTest, AResponseHeldOnPurposeIsNotWaitedForAndIsSeenTheFrameItIsLetGo) {
  World world(simulated(5));
  WebRequest r = world.system<WebClient>().get(server.url("/held"));
  auto start = Clock::now();
  world.runFrames(5);
  // Waiting for the held answer would use up the 5 s bound in the first frame.
  EXPECT_LT(secondsSince(start), 2.0);
  EXPECT_FALSE(r.isDone());
  // The server lets it go as the main thread moves game time on.
  ServerHolds::release();
  // The hold is withdrawn before the handler may answer, so the next frame already counts the
  // request as one to wait for, whenever the handler wakes from its 1 ms sleep.
  releaseHeld = true;
  world.frame();
  ASSERT_TRUE(r.isDone());
  EXPECT_EQ(r.text(), "held answer");
}

TEST_F(NetworkTimeTest, TheRealClockAndASettleOfZeroNeverWait) {
  for (bool realClock : {true, false}) {
    // Each pass isolates one reason not to wait: a real clock with a bound of 5 s, then a
    // simulated clock with a bound of zero.
    World world(simulated(realClock ? 5 : 0, realClock));
    WebRequest r = world.system<WebClient>().get(server.url("/slow"));
    auto start = Clock::now();
    world.frame();
    // Less than the server's 150 ms delay, so a frame that waited for the answer would fail.
    EXPECT_LT(secondsSince(start), 0.1);
    EXPECT_FALSE(r.isDone());
    // The request still completes later; only the frame did not wait for it.
    ASSERT_TRUE(world.system<WebClient>().waitFor(r, std::chrono::seconds(5)));
  }
}

}  // namespace
