// The arcade controller on a real body: cruise along the nose, input limits, the speed easings
// and the eased velocity.
#include <cmath>

#include "aircraft_fixture.h"
#include "game/aircraft/flight/flight_system.h"

namespace game::testing {
namespace {

using platform::Vector3;

// Shared start for the tests below: the plane hangs 50 m up and has already run one frame when a
// test gets it, so its velocity and eased values are no longer untouched.
class FlightSystemTest : public AircraftTest {
 protected:
  FlightSystem& plane() {
    platform::GameObject& g = root({0, 50, 0});
    FlightSystem& f = g.addComponent<FlightSystem>();
    world.runFrames(1);
    return f;
  }
};

// MoveSpeed is 50, so the expected 100 m/s leaves another 50 for Speed.
TEST_F(FlightSystemTest, WithoutInputItFliesAlongItsNoseAtSpeedPlusCruise) {
  FlightSystem& f = plane();
  EXPECT_FLOAT_EQ(f.MoveSpeed, 50);
  EXPECT_FLOAT_EQ(f.getComponent<platform::Rigidbody>()->mass, 30);
  world.runFrames(50);
  Vector3 v = f.getComponent<platform::Rigidbody>()->velocity();
  EXPECT_NEAR(v.z, 100, 0.01f);
  // At 100 m/s one frame covers 2 m, and plane() has already run a frame, so the tolerance has
  // room for that extra step.
  EXPECT_NEAR(f.transform().position().z, 100, 2.5f);  // one second at 100 m/s
}

TEST_F(FlightSystemTest, AxisInputIsLimitedBeforeTheRates) {
  FlightSystem& f = plane();
  // Called from a frame of 1/50 s: roll eases 2 % of the way to 2 x 3.
  f.AxisControl({5, 5});
  EXPECT_NEAR(f.roll, 0.02f * 6, 1e-5f);
  EXPECT_NEAR(f.pitch, 0.02f * 2, 1e-5f);
  // Each call eases from the current value, so without this reset pitch would start at 0.04 and
  // miss the expected 0.08.
  f.roll = f.pitch = 0;
  f.SimpleControl = true;
  f.AxisControl({5, 5});
  EXPECT_FLOAT_EQ(f.LimitAxisControl.y, 2);
  EXPECT_NEAR(f.pitch, 0.02f * 4, 1e-5f);
}

TEST_F(FlightSystemTest, SpeedEasingsOverOneSecondOfFrames) {
  FlightSystem& f = plane();
  struct Case {
    void (FlightSystem::*step)();
    float fraction;  // of the starting Speed left after 50 frames of 1/50 s
  } cases[] = {{&FlightSystem::MinSpeed2, std::pow(1 - 0.5f * 0.02f, 50.0f)},
               {&FlightSystem::MinSpeed, std::pow(1 - 0.05f * 0.02f, 50.0f)}};
  for (auto& c : cases) {
    f.Speed = 50;
    for (int i = 0; i < 50; ++i) (f.*c.step)();
    EXPECT_NEAR(f.Speed / 50, c.fraction, 1e-4f);
  }
  EXPECT_NEAR(cases[0].fraction, 0.60f, 0.01f);
  EXPECT_NEAR(cases[1].fraction, 0.95f, 0.01f);
  float cruise = f.MoveSpeed;
  // A negative amount must leave the cruise speed as it was, not lower it.
  f.SpeedUp(-3);
  EXPECT_EQ(f.MoveSpeed, cruise);
  f.SpeedUp(2);
  EXPECT_GT(f.MoveSpeed, cruise);
}

TEST_F(FlightSystemTest, EasedVelocityReachesATenthInTheFirstStep) {
  FlightSystem& f = plane();
  auto* rb = f.getComponent<platform::Rigidbody>();
  f.DirectVelocity = false;
  // The frame run by plane() may have left the body moving; from zero, a tenth of the way to 100
  // is 10 m/s.
  rb->setVelocity({});
  world.runFrames(1);
  EXPECT_NEAR(rb->velocity().z, 0.1f * 100, 0.05f);
}

TEST_F(FlightSystemTest, HeldRollKeepsRollingAndStopsWhenReleased) {
  FlightSystem& f = plane();
  for (int i = 0; i < 100; ++i) {
    f.AxisControl({1, 0});
    world.runFrames(1);
  }
  float bank = f.transform().eulerAngles().z;
  // Euler angles may wrap, so a bank of -10 can read as 350; deltaAngle folds it back, and fabs
  // accepts a roll to either side.
  EXPECT_GT(std::fabs(platform::mathf::deltaAngle(0, bank)), 5);
  // Roll eases inside AxisControl, so releasing the stick means calling it with zeros, not ceasing
  // to call it. At 2 % per call, 500 calls leave far less than the tolerance.
  for (int i = 0; i < 500; ++i) {
    f.AxisControl({0, 0});
    world.runFrames(1);
  }
  EXPECT_NEAR(f.roll, 0, 0.01f);
}

}  // namespace
}  // namespace game::testing
