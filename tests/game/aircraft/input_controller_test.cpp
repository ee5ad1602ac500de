// Input sources: clamping and inversion, per-query button edges, reflected fields, warnings.
#include <gtest/gtest.h>

#include "game/aircraft/controls/input_controller.h"
#include "game/aircraft/flight/flight_system.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"

namespace game::testing {
namespace {

using Source = InputController::InputSource;

platform::WorldOptions noBuildList() {
  platform::WorldOptions o;
  o.readBuildList = false;
  return o;
}

TEST(InputControllerTest, AxesAreClampedThenInverted) {
  platform::World world(noBuildList());
  world.system<platform::Input>().setVirtualAxis("Throttle", 1.7f);
  world.runFrames(1);
  struct Case {
    Source source;
    bool invert;
    float expected;
  } cases[] = {{Source::InputManager, false, 1}, {Source::InputManager, true, -1}, {Source::Manual, false, -0.25f}};
  for (auto& c : cases) {
    InputController in;
    in.Source = c.source;
    in.Invert = c.invert;
    in.AxisName = "Throttle";
    in.ManualInput = -0.25f;
    EXPECT_FLOAT_EQ(in.GetAxisInput(world), c.expected);
  }
}

TEST(InputControllerTest, APressIsSeenByTheFirstQueryOnly) {
  platform::World world(noBuildList());
  InputController in;
  in.Source = Source::Manual;
  in.ManualButtonPressed = true;
  EXPECT_TRUE(in.GetButtonPressed(world));
  EXPECT_FALSE(in.GetButtonPressed(world));  // same frame, second query
  EXPECT_TRUE(in.GetButton(world));
  in.ManualButtonPressed = false;
  EXPECT_FALSE(in.GetButtonPressed(world));
  in.ManualButtonPressed = true;
  EXPECT_TRUE(in.GetButton(world));  // a "held" query consumes the edge
  EXPECT_FALSE(in.GetButtonPressed(world));
  in.Invert = true;
  in.ManualButtonPressed = false;
  EXPECT_TRUE(in.GetButton(world));
}

TEST(InputControllerTest, ReflectedFieldsByType) {
  platform::World world(noBuildList());
  auto& flight = world.createObject("Plane").addComponent<FlightSystem>();
  flight.Speed = 0.4f;
  flight.LimitAxisControl = {0.7f, -0.3f};
  flight.mainRot = platform::Quaternion::identity();
  struct Case {
    const char* field;
    int v2, v3;
    float axis;
    bool button;
  } cases[] = {
      {"Speed", 0, 0, 0.4f, false},  {"LimitAxisControl", 1, 0, -0.3f, false}, {"PositionTarget", 0, 2, 0, false},
      {"AutoPilot", 0, 0, 0, false}, {"DirectVelocity", 0, 0, 0, true},        {"no such field", 0, 0, 0, false},
  };
  for (auto& c : cases) {
    InputController in;
    in.Source = Source::Reflected;
    in.ReflectedComponent = &flight;
    in.ReflectedFieldName = c.field;
    in.ReflectedFieldVector2Axis = c.v2;
    in.ReflectedFieldVector3Axis = c.v3;
    EXPECT_FLOAT_EQ(in.GetAxisInput(world), c.axis) << c.field;
    EXPECT_EQ(in.GetButton(world), c.button) << c.field;
  }
}

TEST(InputControllerTest, MissingNamesWarnAndReadAsNothing) {
  platform::World world(noBuildList());
  auto& log = world.log().capture();
  InputController in;
  EXPECT_EQ(in.GetAxisInput(world), 0);
  EXPECT_FALSE(in.GetButton(world));
  in.SetManualInputMinusOneToOne(world, 3);
  EXPECT_EQ(in.ManualInput, 1);
  EXPECT_TRUE(log.contains("InputController - Trying to get input from InputManager with no axis defined."));
  EXPECT_TRUE(log.contains("InputController - Trying to get input from InputManager with no button defined."));
  EXPECT_TRUE(log.contains("InputController - Setting manual input when not in manual input mode."));
}

}  // namespace
}  // namespace game::testing
