// Routines and invokes: every wait, nesting, stopping, and their timing in the loop.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "test_components.h"

using namespace platform;
using coretest::Recorder;

namespace {

// Component whose routines each leave a trace in seen, so a test can read back which waits have
// resumed and in what order.
struct Steps : Component {
  std::vector<std::string> seen;
  bool gate = false;

  // Each entry is written right after a wait resumes and carries the frame number, or the
  // fixed-step state, at that moment. Frame 0 means that no frame has run yet.
  Routine waits() {
    seen.push_back("begin@" + std::to_string(world().time().frameCount()));
    co_await nextFrame();
    seen.push_back("next@" + std::to_string(world().time().frameCount()));
    co_await endOfFrame();
    seen.push_back("eof@" + std::to_string(world().time().frameCount()));
    co_await fixedStep();
    seen.push_back(std::string("fixed:") + (world().time().inFixedStep() ? "in" : "out"));
    // The lambda is a local of the coroutine, so it outlives the suspensions while until polls it;
    // it reads gate anew through this.
    auto open = [this] { return gate; };
    co_await until(open);
    seen.push_back("gate@" + std::to_string(world().time().frameCount()));
  }
  Routine child(int n) {
    co_await seconds(0.1);
    seen.push_back("child" + std::to_string(n));
  }
  Routine parent() {
    co_await child(1);
    co_await child(2);
    seen.push_back("parent");
  }
  // Never returns, so it ends only by being stopped. The wait comes before the push: starting it
  // adds no tick, and n frames add n ticks.
  Routine forever() {
    for (;;) {
      co_await nextFrame();
      seen.push_back("tick");
    }
  }
  // Waits once before throwing, so the error arises while the loop resumes the routine and not
  // inside startRoutine.
  Routine failing() {
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
};

struct Timed : Component {
  // -1 marks a wait that has not resumed. Both routines store unscaled time, which makes a pause
  // in scaled time visible.
  double scaledAt = -1, realAt = -1;
  Routine scaled() {
    co_await seconds(2);
    scaledAt = world().time().unscaledTime();
  }
  Routine real() {
    co_await realtimeSeconds(2);
    realAt = world().time().unscaledTime();
  }
};

}  // namespace

TEST(Routine, EveryWaitResumesAtItsPhase) {
  World world;
  auto& s = world.createObject("S").addComponent<Steps>();
  s.startRoutine(s.waits());
  ASSERT_EQ(s.seen, (std::vector<std::string>{"begin@0"})) << "runs at once up to the first wait";
  world.frame();
  EXPECT_EQ(s.seen.back(), "eof@1") << "next frame, then the end of that same frame";
  // At 60 frames per second and a fixed step of 0.02 s not every frame has a fixed step, but three
  // frames (0.05 s) are sure to contain one.
  world.runFrames(3);
  EXPECT_EQ(s.seen.back(), "fixed:in");
  world.runFrames(3);
  // The four entries are begin, next, eof and fixed; the closed gate holds the routine there
  // however many frames pass.
  EXPECT_EQ(s.seen.size(), 4u);
  s.gate = true;
  world.frame();
  EXPECT_EQ(s.seen.back(), "gate@" + std::to_string(world.time().frameCount()));
}

TEST(Routine, NestedRoutinesRunInsideTheirParent) {
  World world;
  auto& s = world.createObject("S").addComponent<Steps>();
  s.startRoutine(s.parent(), "parent");
  EXPECT_TRUE(world.routines().isRunning(&s, "parent"));
  // The two children wait 0.1 s one after the other, so about 0.2 s plus frame rounding is needed.
  world.runSeconds(0.35);
  EXPECT_EQ(s.seen, (std::vector<std::string>{"child1", "child2", "parent"}));
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, ScaledWaitsStopUnderTimeScaleZeroAndRealTimeWaitsGoOn) {
  World world;
  auto& t = world.createObject("T").addComponent<Timed>();
  t.startRoutine(t.scaled());
  t.startRoutine(t.real());
  // Set after both routines have begun to wait, so the scale also governs waits already under way.
  world.time().setTimeScale(0);
  world.runSeconds(3);
  EXPECT_LT(t.scaledAt, 0);
  // A wait ends on a frame boundary, hence the tolerance of one frame plus rounding.
  EXPECT_NEAR(t.realAt, 2.0, 1.0 / 60 + 1e-9);
  world.time().setTimeScale(1);
  world.runSeconds(2.1);
  // 3 s passed at scale 0 and the wait then took its full 2 s: 3 + 2 = 5 s of unscaled time.
  EXPECT_NEAR(t.scaledAt, 5.0, 1.0 / 60 + 1e-9);
}

TEST(Routine, StopsByNameByStopAllOnDeactivationAndOnDestruction) {
  World world;
  GameObject& go = world.createObject("S");
  auto& s = go.addComponent<Steps>();
  auto tickCount = [&] { return std::count(s.seen.begin(), s.seen.end(), "tick"); };

  s.startRoutine(s.forever(), "forever");
  world.runFrames(2);
  s.stopRoutine("forever");
  world.runFrames(2);
  EXPECT_EQ(tickCount(), 2);

  // Two unnamed routines of the same function run side by side: one frame adds two ticks, 2 + 2 =
  // 4.
  s.startRoutine(s.forever());
  s.startRoutine(s.forever());
  world.frame();
  s.stopAllRoutines();
  world.runFrames(2);
  EXPECT_EQ(tickCount(), 4);

  s.startRoutine(s.forever());
  // No frame runs between start and deactivation, so a fifth tick could only come from a routine
  // that outlived it or resumed on reactivation.
  go.setActive(false);
  go.setActive(true);
  world.runFrames(2);
  EXPECT_EQ(tickCount(), 4) << "deactivation stops the object's routines";

  s.startRoutine(s.forever());
  s.setEnabled(false);
  world.frame();
  EXPECT_EQ(tickCount(), 5) << "disabling the component does not";
  world.destroy(go);
  world.runFrames(2);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, AnErrorEndsTheRoutineAndIsLogged) {
  World world;
  auto& log = world.log().capture();
  auto& s = world.createObject("S").addComponent<Steps>();
  s.startRoutine(s.failing(), "failing");
  world.runFrames(2);
  EXPECT_TRUE(log.contains("Routine 'failing' of Steps stopped by an error: boom"));
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Invoke, RunsAfterScaledDelayRepeatsAndSurvivesDeactivation) {
  World world;
  auto& log = world.log().capture();
  GameObject& go = world.createObject("R");
  auto& rec = go.addComponent<Recorder>();
  rec.invoke("Bump", 1.0);
  EXPECT_TRUE(rec.isInvoking("Bump"));
  // The object stays inactive for the rest of the test, so the repeating invoke below is also
  // counted while inactive.
  go.setActive(false);
  world.runSeconds(0.9);
  EXPECT_EQ(rec.counter, 0);
  world.runSeconds(0.2);
  EXPECT_EQ(rec.counter, 1);
  EXPECT_FALSE(rec.isInvoking("Bump"));

  // Calls fall at 0.5, 1.0 and 1.5 s, all within 1.6 s: 1 + 3 = 4.
  rec.invokeRepeating("Bump", 0.5, 0.5);
  world.runSeconds(1.6);
  EXPECT_EQ(rec.counter, 4);
  rec.cancelInvoke("Bump");
  world.runSeconds(1);
  EXPECT_EQ(rec.counter, 4);

  // The unknown name is reported by the call itself; no frame runs before the check.
  rec.invoke("NoSuchOperation", 0);
  EXPECT_TRUE(log.contains("Invoke: no operation 'NoSuchOperation' on Recorder"));
}
