// The stall horn's trigger, the wind and wheel sound bands, and the cockpit levers' poses.
#include "aircraft_fixture.h"
#include "game/aircraft/audio/wheel_audio.h"
#include "game/aircraft/audio/wind_audio.h"
#include "game/aircraft/controls/throttle_stick.h"
#include "game/aircraft/controls/yoke.h"
#include "game/aircraft/flight/wing.h"
#include "game/aircraft/instruments/stall_warner.h"
#include "platform/audio/audio_source.h"

namespace game::testing {
namespace {

using platform::Quaternion;
using platform::Vector3;

// Starting needs both an angle of at least 12 degrees and a moving body, while going on needs only
// the angle. The steps below change one condition at a time to tell the two rules apart.
TEST_F(AircraftTest, TheStallHornStartsAtTheTriggerAngleOnlyWhileMoving) {
  platform::GameObject& plane = root();
  platform::GameObject& wingObject = child(plane, "Wing");
  auto& wing = wingObject.addComponent<Wing>();
  wing.SectionCount = 0;  // the test sets the angle itself
  auto& horn = wingObject.addComponent<StallWarner>();
  horn.StallWarnerClip = std::make_shared<platform::AudioClip>(platform::AudioClip{"horn", 1.0});
  world.runFrames(1);
  platform::AudioSource* sound = horn.StallWarnerSource.get();
  // An ASSERT rather than an EXPECT, because the rest of the test dereferences the pointer.
  ASSERT_NE(sound, nullptr);
  EXPECT_FLOAT_EQ(sound->volume, 10);
  wing.AngleOfAttack = 12;
  world.runFrames(2);
  EXPECT_FALSE(sound->isPlaying()) << "at rest the horn stays silent";
  plane.getComponent<platform::Rigidbody>()->setVelocity({0, 0, 1});
  world.runFrames(1);
  EXPECT_TRUE(sound->isPlaying()) << "12 degrees counts";
  // Back at rest with the angle still at 12: movement matters for starting the horn, not for
  // keeping it on.
  plane.getComponent<platform::Rigidbody>()->setVelocity({});
  world.runFrames(5);
  EXPECT_TRUE(sound->isPlaying()) << "once sounding it goes on while the angle stays";
  // Just under the trigger angle, so the horn must stop within one frame.
  wing.AngleOfAttack = 11.9f;
  world.runFrames(1);
  EXPECT_FALSE(sound->isPlaying());
}

// Wind volume is speed / 200, capped at 1, and pitch is 0.5 + speed / 100, capped at 1.5. At 50
// m/s that gives 0.25 and 1.0; the pitch is full by 100 m/s, while the volume goes on rising to
// 200. No world is needed, as the bands are worked out from the argument and the component's own
// fields.
TEST(AircraftSounds, WindAndWheelBands) {
  WindAudio wind;
  struct Case {
    float speed, volume, pitch;
  } cases[] = {{0, 0, 0.5f}, {50, 0.25f, 1.0f}, {100, 0.5f, 1.5f}, {150, 0.75f, 1.5f}, {200, 1, 1.5f}, {400, 1, 1.5f}};
  for (auto& c : cases) {
    EXPECT_FLOAT_EQ(wind.volumeAt(c.speed), c.volume) << c.speed << " m/s";
    EXPECT_FLOAT_EQ(wind.pitchAt(c.speed), c.pitch) << c.speed << " m/s";
  }
  WheelAudio wheel;
  // A quarter of the 4000 at which the volume is full; beyond that it stays at 1.
  EXPECT_FLOAT_EQ(wheel.volumeAt(1000), 0.25f);
  EXPECT_FLOAT_EQ(wheel.volumeAt(4000), 1);
  EXPECT_FLOAT_EQ(wheel.volumeAt(9000), 1);
  EXPECT_FLOAT_EQ(wheel.volumeAt(-500), 0) << "rolling backward is silent";
}

// Both levers get their pose before their component is added and the first frame runs, so the
// turns and shifts below are measured from a yaw of 30 degrees and from {0, 1, 2}.
TEST_F(AircraftTest, LeversTurnFromTheirInitialPoseAndTheThrottleNeverBelowIt) {
  platform::GameObject& plane = root();
  platform::GameObject& lever = child(plane, "Throttle");
  lever.transform().setLocalRotation(Quaternion::euler(0, 30, 0));
  auto& stick = lever.addComponent<ThrottleStick>();
  stick.Controller.Source = InputController::InputSource::Manual;
  platform::GameObject& column = child(plane, "Yoke");
  column.transform().setLocalPosition({0, 1, 2});
  auto& yoke = column.addComponent<Yoke>();
  yoke.Controllable = true;
  yoke.PitchController.Source = InputController::InputSource::Manual;
  yoke.RollController.Source = InputController::InputSource::Manual;
  world.runFrames(1);
  Quaternion initial = Quaternion::euler(0, 30, 0);
  stick.Controller.ManualInput = -1;
  world.runFrames(3);
  // Full negative input leaves the lever where it began.
  EXPECT_LT(Quaternion::angle(lever.transform().localRotation(), initial), 1e-3f);
  stick.Controller.ManualInput = 1;
  world.runFrames(3);  // no accumulation over frames
  // Full input is 15 degrees from the initial pose. Three frames that each added to the last pose
  // would give 45.
  EXPECT_NEAR(Quaternion::angle(lever.transform().localRotation(), initial), 15, 1e-2f);

  yoke.PitchController.ManualInput = 0.5f;
  yoke.RollController.ManualInput = -1;
  world.runFrames(3);
  // Half pitch input slides the column 0.3 along z, from 2 to 2.3, and leaves x and y alone.
  EXPECT_NEAR((column.transform().localPosition() - Vector3{0, 1, 2.3f}).magnitude(), 0, 1e-5f);
  // Full roll input turns the column by 60 degrees; the angle between two rotations has no sign,
  // so the direction is not checked here.
  EXPECT_NEAR(Quaternion::angle(column.transform().localRotation(), Quaternion::identity()), 60, 1e-2f);
  yoke.Controllable = false;  // an uncontrolled yoke holds its pose
  yoke.PitchController.ManualInput = 0;
  world.runFrames(1);
  // With control still on, zero pitch input would have brought the column back to z = 2.
  EXPECT_NEAR(column.transform().localPosition().z, 2.3f, 1e-5f);
}

}  // namespace
}  // namespace game::testing
