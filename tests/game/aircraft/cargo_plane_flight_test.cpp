// The cargo plane prefab flown on Bullet: full throttle from the runway to a stable climb, a
// turn on the ailerons, and a stall above about 15 degrees.
#include <cmath>
#include <cstdio>

#include "aircraft_fixture.h"
#include "game/aircraft/flight/aircraft.h"
#include "game/aircraft/flight/engine.h"
#include "game/aircraft/flight/wing.h"
#include "platform/core/prefab.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/physics/mesh_collider.h"

namespace game::testing {
namespace {

using platform::Vector3;

// Flies the real cargo plane prefab over a flat ground and checks broad ranges of speed, climb and
// attitude instead of exact values. The constructor builds the world and runs one frame; a test
// then starts the engines, sets virtual axes and calls fly(), which steps the simulation until a
// condition holds. The condition may also steer, as in the landing test, since it runs after each
// frame. Positions are in metres, while the aircraft's own readings are in feet, knots and feet
// per minute.
class CargoPlaneTest : public ::testing::Test {
 protected:
  CargoPlaneTest() : world(options()) {
    world.log().capture();
    platform::GameObject& ground = world.createObject("Ground");
    ground.transform().setLocalScale({2000, 1, 2000});
    ground.addComponent<platform::MeshCollider>().primitive = "plane";
    plane = &world.instantiate(platform::PrefabRef{"cargo_plane"}, {0, 1.25f, -1500}, {});
    aircraft = plane->getComponent<Aircraft>();
    rb = plane->getComponent<platform::Rigidbody>();
    world.runFrames(1);
  }
  // Static because it runs while `world` is being constructed, before the other members are set.
  static platform::WorldOptions options() {
    platform::WorldOptions o = stepPerFrame();
    o.assetsDir = TRANSPORTER_SOURCE_DIR "/assets";
    return o;
  }
  void startEngines() {
    // Sets the state directly, so the engines run from the first frame of the flight with no
    // starting phase to wait for.
    for (auto& e : aircraft->AircraftEngines) e->CurrentEngineState = Engine::EngineState::Running;
  }
  void axis(const char* name, float v) { world.system<platform::Input>().setVirtualAxis(name, v); }
  // Flies for `seconds`, returning the time at which `until` first held (or -1).
  template <class Pred>
  double fly(double seconds, Pred until) {
    // The factor 50 matches the frame time of 0.02 s from stepPerFrame(); if that changes,
    // `seconds` no longer means seconds.
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
      world.runFrames(1);
      // With AIRCRAFT_TRACE set in the environment, prints one line per simulated second, to
      // follow a flight that misses its limits. deltaAngle(0, x) turns an angle such as 350 into
      // -10.
      if (std::getenv("AIRCRAFT_TRACE") && i % 50 == 0)
        std::printf("t=%.0f v=%.1f kt alt=%.0f ft roc=%.0f fpm pitch=%.1f bank=%.1f aoa=%.1f thrust=%.0f rpm=%.0f\n",
                    world.time().time(), aircraft->GetAirspeedKnots(), aircraft->GetAltitude(),
                    aircraft->GetRateOfClimbFPM(), platform::mathf::deltaAngle(0, plane->transform().eulerAngles().x),
                    platform::mathf::deltaAngle(0, plane->transform().eulerAngles().z), mainWingAoa(),
                    aircraft->AircraftEngines[0]->Thrust.magnitude(), aircraft->GetEngineRPM());
      // Tested after the frame, so the caller sees the state at the returned time. A condition
      // that is always false makes fly() a plain wait.
      if (until()) return world.time().time();
    }
    return -1;
  }
  float mainWingAoa() {
    // Picks the wing by its object's name in the prefab. If that name changed, the angle would
    // read 0 and the stall test would fail.
    for (auto* w : plane->getComponentsInChildren<Wing>())
      if (w->gameObject().name() == "WingRight") return w->AngleOfAttack;
    return 0;
  }

  platform::World world;
  // These point at objects the world owns and are valid only as long as it lives.
  platform::GameObject* plane = nullptr;
  Aircraft* aircraft = nullptr;
  platform::Rigidbody* rb = nullptr;
};

TEST_F(CargoPlaneTest, TakesOffAtFullThrottleAndSettlesIntoAClimb) {
  startEngines();
  axis("Throttle", 1);
  // The plane starts at a height of 1.25 m, so 8 m is clearly off the ground and not a bounce on
  // the wheels.
  double liftOff = fly(60, [&] { return plane->transform().position().y > 8; });
  ASSERT_GT(liftOff, 0) << "no take-off within 60 s";
  fly(40, [] { return false; });
  EXPECT_GT(aircraft->GetAltitude(), 300);
  EXPECT_GT(aircraft->GetRateOfClimbFPM(), 200);
  EXPECT_LT(aircraft->GetRateOfClimbFPM(), 3000);
  EXPECT_GT(aircraft->GetAirspeedKnots(), 70);
  EXPECT_LT(aircraft->GetAirspeedKnots(), 180);
  float bank = platform::mathf::deltaAngle(0, plane->transform().eulerAngles().z);
  EXPECT_LT(std::fabs(bank), 5) << "wings level without input";
}

TEST_F(CargoPlaneTest, TurnsOnTheAileronsAndStallsAboveFifteenDegrees) {
  startEngines();
  axis("Throttle", 1);
  // About 183 m up, which leaves room for the turn and the drop that follow.
  ASSERT_GT(fly(60, [&] { return aircraft->GetAltitude() > 600; }), 0);
  float heading = aircraft->GetHeadingDegrees();
  axis("Roll", 0.4f);
  fly(4, [] { return false; });
  axis("Roll", 0);
  float bank = platform::mathf::deltaAngle(0, plane->transform().eulerAngles().z);
  EXPECT_GT(std::fabs(bank), 10) << "the ailerons bank the plane";
  // The stick is neutral here, so the change of heading comes from the bank that is left, not from
  // a held aileron.
  fly(8, [] { return false; });
  EXPECT_GT(std::fabs(platform::mathf::deltaAngle(heading, aircraft->GetHeadingDegrees())), 10)
      << "a banked plane turns";

  // Throttle closed and the stick held back: the wing passes its stall angle and lift breaks down.
  axis("Throttle", 0);
  axis("Pitch", 1);
  float maxAoa = 0;
  bool sinking = false;
  fly(40, [&] {
    maxAoa = std::max(maxAoa, mainWingAoa());
    // Uses the highest angle so far, not the present one, since the angle may fall again once the
    // nose drops. The height limit of 150 ft keeps contact with the ground from counting as a
    // stall.
    sinking = sinking || (maxAoa > 15 && aircraft->GetAltitude() > 150 && aircraft->GetRateOfClimbFPM() < -500);
    return sinking;
  });
  EXPECT_GT(maxAoa, 15);
  EXPECT_TRUE(sinking) << "beyond the stall the plane drops";
}

TEST_F(CargoPlaneTest, LandsAndBrakesToAStop) {
  startEngines();
  axis("Throttle", 1);
  ASSERT_GT(fly(60, [&] { return aircraft->GetAltitude() > 500; }), 0);
  // Power back and a pilot on the elevator holding a gentle descent, flattened near the ground.
  axis("Throttle", 0.3f);
  double touchdown = fly(180, [&] {
    float target = aircraft->GetAltitude() > 40 ? -500.0f : -150.0f;
    // Stick in proportion to the error in climb rate: sinking at 800 ft/min with a target of -500
    // gives 300 / 1500 = 0.2 of back stick. The clamp to half travel keeps a large error from
    // pulling the wing towards its stall. The value acts from the next frame on.
    axis("Pitch", platform::mathf::clamp((target - aircraft->GetRateOfClimbFPM()) / 1500, -0.5f, 0.5f));
    // Slightly above the 1.25 m at which the plane was placed on the ground.
    return plane->transform().position().y < 1.6f;
  });
  ASSERT_GT(touchdown, 0) << "no touchdown";
  EXPECT_GT(aircraft->GetRateOfClimbFPM(), -900) << "a landing, not a crash";
  axis("Throttle", 0);
  // The axis still holds the last value the descent set, so it is released before braking.
  axis("Pitch", 0);
  world.system<platform::Input>().setVirtualButton("Brake", true);
  double stopped = fly(60, [&] { return aircraft->GetAirspeedKnots() < 1; });
  EXPECT_GT(stopped, 0) << "the brakes stop it";
  float bank = platform::mathf::deltaAngle(0, plane->transform().eulerAngles().z);
  EXPECT_LT(std::fabs(bank), 5);
}

}  // namespace
}  // namespace game::testing
