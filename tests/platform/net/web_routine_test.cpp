// Results reach the game on the main thread, in the player loop, and routines can await them.
#include <gtest/gtest.h>

#include <thread>

#include "net_fixture.h"

using namespace platform;
using namespace nettest;

namespace {

// Awaits web requests from inside a World's player loop and records the frame and thread in which
// each result arrives. Loader starts a request in one of several ways, and both routines and
// callbacks write into its fields, where -1 means nothing has arrived yet. The tests set url
// first, start the routine or callback, and then run frames with runUntil until those fields
// change. Without frames being run, nothing is delivered.
struct Loader : Component {
  std::string url;
  std::string text, error;
  int64_t resumedFrame = -1;
  int64_t callbackFrame = -1;
  bool callbackOnMainThread = false;
  // Set where the component is created, which in these tests is the thread that also runs the
  // frames.
  std::thread::id mainThread = std::this_thread::get_id();

  Routine awaitNamed() {
    WebRequest request = world().system<WebClient>().get(url);
    co_await request;
    record(request);
  }
  Routine awaitTemporary() {
    // co_await hands back the request itself, so one that was never named can still be read
    // afterwards.
    WebRequest request = co_await world().system<WebClient>().get(url);
    record(request);
  }
  Routine awaitWithCallback() {
    WebRequestOptions options;
    // Callback and routine watch the same request, so their two frame numbers can be compared.
    WebRequest request = world().system<WebClient>().get(
        url, options, [this](const WebRequest&) { callbackFrame = world().time().frameCount(); });
    co_await request;
    record(request);
  }
  void record(const WebRequest& request) {
    text = request.text();
    error = request.error();
    resumedFrame = world().time().frameCount();
  }
  void withCallback() {
    WebRequestOptions options;
    // The returned handle is dropped here; the callback gets the finished request as its argument.
    world().system<WebClient>().get(url, options, [this](const WebRequest& r) {
      callbackFrame = world().time().frameCount();
      callbackOnMainThread = std::this_thread::get_id() == mainThread;
      text = r.text();
    });
  }
};

// Gives up silently after 5000 frames, so callers must check the result themselves. The 1 ms sleep
// gives the worker and the server real time to finish between frames.
void runUntil(World& world, const std::function<bool()>& done) {
  for (int i = 0; i < 5000 && !done(); ++i) {
    world.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(WebRoutines, AwaitedRequestResumesTheRoutineInTheDeliveringFrame) {
  TempFolder folder;
  std::string path = folder.write("LoadText.txt", "word one\nword two");
  World world(testOptions());
  auto& named = world.createObject("A").addComponent<Loader>();
  auto& temporary = world.createObject("B").addComponent<Loader>();
  auto& callback = world.createObject("C").addComponent<Loader>();
  // The routines read url when they issue their request, so it is set before they start.
  named.url = temporary.url = callback.url = "file://" + path;
  named.startRoutine(named.awaitNamed());
  temporary.startRoutine(temporary.awaitTemporary());
  callback.withCallback();
  EXPECT_EQ(callback.callbackFrame, -1);  // never delivered from inside get()

  // The three requests may finish in different frames, so the loop runs until the last has
  // arrived.
  runUntil(world,
           [&] { return named.resumedFrame >= 0 && temporary.resumedFrame >= 0 && callback.callbackFrame >= 0; });
  EXPECT_EQ(named.text, "word one\nword two");
  EXPECT_EQ(named.error, "");
  EXPECT_EQ(temporary.text, "word one\nword two");
  EXPECT_EQ(callback.text, "word one\nword two");
  EXPECT_TRUE(callback.callbackOnMainThread);
  EXPECT_GE(named.resumedFrame, 1);
}

TEST(WebRoutines, RoutineResumesInTheFrameOfDelivery) {
  LoopbackServer server;
  server.routes().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    // An HTTP error resumes the routine like a success; the failure shows only in the recorded
    // error.
    res.status = 404;
    res.set_content("gone", "text/plain");
  });
  server.start();
  World world(testOptions());
  auto& loader = world.createObject("A").addComponent<Loader>();
  loader.url = server.url("/missing");
  loader.startRoutine(loader.awaitWithCallback());
  runUntil(world, [&] { return loader.resumedFrame >= 0; });
  EXPECT_EQ(loader.error, "HTTP 404");
  EXPECT_EQ(loader.text, "gone");
  EXPECT_GE(loader.callbackFrame, 1);
  // The callback and the resumed routine must see the same frame, with no frame of delay between
  // them.
  EXPECT_EQ(loader.resumedFrame, loader.callbackFrame);
}

TEST(WebRoutines, PendingRequestsDoNotOutliveTheirWorld) {
  // Declared outside the block, so the server still holds both connections open while the World is
  // destroyed.
  SilentServer silent;
  {
    World world(testOptions());
    WebClient& web = world.system<WebClient>();
    WebRequest r = web.get(silent.url("/never"));
    auto& loader = world.createObject("A").addComponent<Loader>();
    loader.url = silent.url("/never");
    loader.startRoutine(loader.awaitNamed());
    // Gives the routine time to issue its request and suspend on it, so the World ends with one
    // routine waiting and two requests open.
    world.runFrames(3);
    EXPECT_FALSE(r.isDone());
  }  // the worker stops and joins here; nothing dangles (ASan)
  SUCCEED();
}

}  // namespace
