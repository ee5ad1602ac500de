// Readings and needles, the readouts, camera cycling, and the landing gear on real wheels.
#include "aircraft_fixture.h"
#include "game/aircraft/cameras/orbit_cam.h"
#include "game/aircraft/cameras/tower_cam.h"
#include "game/aircraft/cameras/velocity_cam.h"
#include "game/aircraft/flight/aircraft.h"
#include "game/aircraft/flight/landing_gear.h"
#include "game/aircraft/instruments/needle_instrument.h"
#include "platform/anim/animation.h"
#include "platform/core/camera.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/text.h"

namespace game::testing {
namespace {

using platform::Vector3;

// Puts small planes together from the AircraftTest fixture and checks what the pilot sees and
// operates: needles, text readouts, camera views and landing gear. Each test adds its components
// to a root body, runs a frame so that they can start and find their parts, and then changes
// inputs or calls methods directly. The cameras share the one main camera, which takes its place
// and lens from the active view. Order matters in the camera tests, since ChangeCam steps through
// the child cameras in the order they were added.
TEST_F(AircraftTest, NeedlesReadAltitudeDigitsBankAndClampTheirRange) {
  platform::GameObject& plane = root({0, 12345 / 3.28f, 0});
  plane.transform().setLocalEulerAngles({0, 0, 350});
  plane.addComponent<Aircraft>();
  auto& needle = child(plane, "Needle").addComponent<NeedleInstrument>();
  world.runFrames(1);
  // At 12345 ft the thousands are 12.345 and the hundreds 123.45; each needle shows the part
  // within one turn of ten, 2.345 and 3.45. A roll of 350 degrees reads as -10.
  struct Case {
    NeedleInstrument::InstrumentSource source;
    float reading;
  } cases[] = {{NeedleInstrument::InstrumentSource::AltitudeThousandsFeet, 2.345f},
               {NeedleInstrument::InstrumentSource::AltitudeHundredsFeet, 3.45f},
               {NeedleInstrument::InstrumentSource::Bank, -10}};
  for (auto& c : cases) {
    needle.Source = c.source;
    EXPECT_NEAR(needle.reading(), c.reading, 2e-3f);
  }
  needle.MinValue = 0;
  needle.MaxValue = 10;
  needle.MinAngleDegrees = 30;
  needle.MaxAngleDegrees = 330;
  // The value is clamped to 0..10 first and then spread over the 300 degrees from 30 to 330: 5 is
  // halfway, 30 + 150 = 180, while -5 and 50 stop at the ends.
  EXPECT_FLOAT_EQ(needle.angleFor(-5), 30);
  EXPECT_FLOAT_EQ(needle.angleFor(5), 180);
  EXPECT_FLOAT_EQ(needle.angleFor(50), 330);
  // Negative altitudes wrap into [0, 10).
  plane.transform().setPosition({0, -1500 / 3.28f, 0});
  needle.Source = NeedleInstrument::InstrumentSource::AltitudeHundredsFeet;
  EXPECT_NEAR(needle.reading(), 5, 1e-3f);
}

TEST_F(AircraftTest, ReadoutsAndEngineIndicesClamp) {
  platform::GameObject& plane = root({0, 100, 0});
  // The label is not handed to the aircraft; the object's name is the only link this test gives
  // between them.
  auto& label = world.createObject("GUIAirspeed").addComponent<platform::Text>();
  auto& aircraft = plane.addComponent<Aircraft>();
  // 1.94 turns metres per second into knots, so the forward part is 120 kt. The climb of 2 m/s
  // adds less than a tenth of a knot to the total.
  plane.getComponent<platform::Rigidbody>()->setVelocity({0, 2, 120 / 1.94f});
  world.runFrames(1);
  EXPECT_EQ(label.text, "Airspeed:120kts");
  EXPECT_EQ(aircraft.GetEngineRPM(5), 0);  // no engines
}

// Adds nothing to AircraftCamera, so it can fill a camera slot without moving anything.
class Lens : public AircraftCamera {};

TEST_F(AircraftTest, ChangeCamTogglesTheArrowAndWrapsAndAVelocityCamIsPlacedOncePerActivation) {
  platform::GameObject& plane = root();
  auto& aircraft = plane.addComponent<Aircraft>();
  auto& arrow = world.createObject("Arrow");
  aircraft.JoyStickArrow = &arrow;
  child(plane, "Cam0").addComponent<Lens>();
  auto& fly = child(plane, "Cam1").addComponent<VelocityCam>();
  child(plane, "Cam2").addComponent<Lens>();
  world.runFrames(1);
  EXPECT_TRUE(aircraft.AircraftCameras[0]->CameraActive);
  aircraft.ChangeCam();
  EXPECT_FALSE(arrow.activeSelf());
  EXPECT_TRUE(fly.CameraActive);
  // 7 is a marker: placing the camera again would overwrite it, so its survival shows that the
  // second activation did nothing.
  fly.CurrentTime = 7;
  fly.SetCameraActive(true);  // already active: not re-placed
  EXPECT_EQ(fly.CurrentTime, 7);
  aircraft.ChangeCam();
  EXPECT_TRUE(arrow.activeSelf());
  // The third change goes from index 2 past the end of the three cameras and back to 0.
  aircraft.ChangeCam();
  EXPECT_EQ(aircraft.CurrentCameraIndex, 0);
  EXPECT_TRUE(aircraft.AircraftCameras[0]->CameraActive);
  EXPECT_FALSE(fly.CameraActive);
}

TEST_F(AircraftTest, ChaseAndTowerViewsPlaceTheMainCamera) {
  platform::GameObject& main = world.createObject("Main Camera");
  // The views have cameras of their own, so the tag is what sets this one apart as the camera they
  // move.
  main.setTag("MainCamera");
  main.addComponent<platform::Camera>();
  platform::GameObject& plane = root({5, 100, 0});
  // Heading east, behind means towards -x: from x = 5 back 10 m to -5, and from 100 up 2 m to 102.
  // The nose-up pitch is there to show that it does not tilt this offset.
  plane.transform().setRotation(platform::Quaternion::euler(-20, 90, 0));  // nose up, heading east
  auto& aircraft = plane.addComponent<Aircraft>();
  auto& chaseObject = child(plane, "Chase");
  chaseObject.addComponent<platform::Camera>().fieldOfView = 40;
  chaseObject.addComponent<OrbitCam>();
  auto& towerObject = child(plane, "Tower");
  towerObject.transform().setLocalPosition({0, -90, 50});
  towerObject.addComponent<platform::Camera>();
  towerObject.addComponent<TowerCam>();
  world.runFrames(1);
  // Behind by 10 m along the flattened heading and 2 m up, with the chase lens.
  EXPECT_NEAR((main.transform().position() - Vector3{-5, 102, 0}).magnitude(), 0, 1e-3f);
  EXPECT_FLOAT_EQ(main.getComponent<platform::Camera>()->fieldOfView, 40);
  // Taken after the first frame and before the plane moves, as the place the tower has to keep.
  Vector3 tower = towerObject.transform().position();
  aircraft.ChangeCam();
  // The tower is a child of the plane and would be carried along by this move if it did not hold
  // its world position.
  plane.transform().setPosition({300, 120, 0});
  world.runFrames(1);
  EXPECT_NEAR((towerObject.transform().position() - tower).magnitude(), 0, 1e-3f) << "the tower stays put";
  EXPECT_NEAR((main.transform().position() - tower).magnitude(), 0, 1e-3f);
  Vector3 look = main.transform().forward();
  // A dot product above 0.999 means the view is within about 2.6 degrees of the plane.
  EXPECT_GT(Vector3::dot(look, (Vector3{300, 120, 0} - tower).normalized()), 0.999f);
}

TEST_F(AircraftTest, GearTogglesWheelsAndDragAtThePressAndASecondQuickPressReverses) {
  platform::GameObject& plane = root();
  auto& gear = plane.addComponent<LandingGear>();
  // Manual input lets the test press the button through a flag, with no key or axis set up.
  gear.LandingGearController.Source = InputController::InputSource::Manual;
  auto& wheel = child(plane, "NoseWheel").addComponent<platform::WheelCollider>();
  auto& animated = child(plane, "GearModel");
  auto& animation = animated.addComponent<platform::Animation>();
  // Keeps the clip still until the gear plays it, so the time measured below comes from the press
  // alone.
  animation.playAutomatically = false;
  animation.addClip({"Retract", 2.0f, 24, platform::WrapMode::Once});
  gear.ToggleLandingGearAnimationObject = &animated;
  gear.ToggleLandingGearAnimationName = "Retract";
  world.runFrames(1);

  // Down for one frame and up for the next, so that the following call counts as a new press. Each
  // call also advances the animation by two frames.
  auto press = [&] {
    gear.LandingGearController.ManualButtonPressed = true;
    world.runFrames(1);
    gear.LandingGearController.ManualButtonPressed = false;
    world.runFrames(1);
  };
  press();
  EXPECT_FALSE(gear.GearDown);
  EXPECT_FALSE(wheel.enabled());
  // Raising the gear takes 0.01 off the drag, and lowering it puts the same amount back, so
  // repeated cycles must not let the value drift.
  EXPECT_FLOAT_EQ(plane.getComponent<platform::Rigidbody>()->drag, 5.04f);
  world.runFrames(30);  // half a second into the 2 s retraction
  // With the press, 32 frames of 0.02 s have run, 0.64 s of a 2 s clip, or about 0.3.
  float midway = animation.state("Retract")->normalizedTime();
  EXPECT_GT(midway, 0.2f);
  press();
  EXPECT_TRUE(gear.GearDown);
  EXPECT_TRUE(wheel.enabled());
  EXPECT_FLOAT_EQ(plane.getComponent<platform::Rigidbody>()->drag, 5.05f);
  // A negative speed plays the same clip backwards from where it stands. Starting over from either
  // end would make the model jump, which the next check rules out with a margin of 0.05, or 0.1 s.
  EXPECT_LT(animation.state("Retract")->speed, 0);
  EXPECT_NEAR(animation.state("Retract")->normalizedTime(), midway, 0.05f) << "no rewind";
  // 120 frames are 2.4 s, longer than the whole clip, so the reversed movement has time to finish.
  world.runFrames(120);
  EXPECT_TRUE(gear.CycleFinished);
}

}  // namespace
}  // namespace game::testing
