// The engine's starter, RPM and thrust on a real body, and the bands of its running sound.
#include "game/aircraft/flight/engine.h"
#include "aircraft_fixture.h"
#include "platform/audio/audio_source.h"

namespace game::testing {
namespace {

class EngineTest : public AircraftTest {
 protected:
  Engine& engine() {
    platform::GameObject& plane = root();
    platform::GameObject& e = child(plane, "Engine");
    Engine& engine = e.addComponent<Engine>();
    engine.EngineStartClip = std::make_shared<platform::AudioClip>(platform::AudioClip{"starter", 1.0});
    engine.EngineRunClip = std::make_shared<platform::AudioClip>(platform::AudioClip{"run", 2.0});
    engine.Controllable = true;
    engine.ThrottleController.Source = InputController::InputSource::Manual;
    engine.EngineStartController.Source = InputController::InputSource::Manual;
    world.runFrames(1);
    return engine;
  }
};

TEST_F(EngineTest, StartsOnlyWhenTheStarterIsHeldThroughItsSound) {
  Engine& e = engine();
  e.EngineStartController.ManualButtonPressed = true;
  world.runFrames(10);
  EXPECT_EQ(e.CurrentEngineState, Engine::EngineState::Starting);
  e.EngineStartController.ManualButtonPressed = false;  // let go early
  world.runFrames(1);
  EXPECT_EQ(e.CurrentEngineState, Engine::EngineState::Off);
  EXPECT_FALSE(e.EngineStart->isPlaying());

  e.EngineStartController.ManualButtonPressed = true;
  world.runFrames(60);  // the starter sound is 1 s long
  EXPECT_EQ(e.CurrentEngineState, Engine::EngineState::Running);
  EXPECT_EQ(e.DesiredRPM, e.IdleRPM);
  e.EngineStartController.ManualButtonPressed = false;
  world.runFrames(1);
  EXPECT_EQ(e.CurrentEngineState, Engine::EngineState::Running);
  // A fresh press stops it; the RPM then spins down smoothly.
  e.EngineStartController.ManualButtonPressed = true;
  world.runFrames(1);
  EXPECT_EQ(e.CurrentEngineState, Engine::EngineState::Off);
}

TEST_F(EngineTest, ThrottleGivesRpmAndThrustAndNeverReverses) {
  Engine& e = engine();
  e.CurrentEngineState = Engine::EngineState::Running;
  struct Case {
    float throttle, desiredRpm, thrust;
  } cases[] = {{0, 400, 0}, {-1, 400, 0}, {1.7f, 2800, 4000}, {0.5f, 1600, 2000}};
  for (auto& c : cases) {
    e.ThrottleController.ManualInput = c.throttle;
    world.runFrames(600);
    EXPECT_FLOAT_EQ(e.DesiredRPM, c.desiredRpm) << "throttle " << c.throttle;
    EXPECT_NEAR(e.CurrentRPM, c.desiredRpm, 1.0f);
    EXPECT_NEAR(e.Thrust.z, c.thrust, 3.0f) << "throttle " << c.throttle;
    EXPECT_GE(e.Thrust.z, 0);
  }
}

TEST_F(EngineTest, RpmFollowsItsTargetAtTheLerpRate) {
  Engine& e = engine();
  e.CurrentEngineState = Engine::EngineState::Running;
  e.ThrottleController.ManualInput = 1;
  world.runFrames(1);
  // One frame of 1/50 s at 1.5 per second: 3 % of the way from 0 to 2800.
  EXPECT_NEAR(e.CurrentRPM, 2800 * 0.03f, 0.5f);
}

TEST(EngineSound, VolumeBandsAndPitch) {
  struct Case {
    float rpm, volume;
  } cases[] = {{0, 0}, {39.9f, 0}, {40, 0.1f}, {200, 0.5f}, {399, 399 / 400.0f}, {400, 1}, {2800, 1}};
  for (auto& c : cases) EXPECT_NEAR(Engine::runVolume(c.rpm, 400, 1), c.volume, 1e-5f) << c.rpm << " rpm";
  Engine e;
  EXPECT_FLOAT_EQ(e.runPitch(400, 0), 0.5f);
  EXPECT_FLOAT_EQ(e.runPitch(2800, 0), 1.0f);
  // Airspeed adds 10 RPM of pitch per knot: 24 kt of 1.9438444 m/s-knots make 240 RPM.
  EXPECT_NEAR(e.runPitch(400, 24 / 1.9438444f), 0.5f + 240 / 2400.0f * 0.5f, 1e-5f);
}

}  // namespace
}  // namespace game::testing
