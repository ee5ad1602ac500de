// Input sources: clamping and inversion, per-query button edges, reflected fields, warnings, and
// their scene form (written and read back; bad entries named).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/aircraft/controls/input_controller.h"
#include "game/aircraft/flight/flight_system.h"
#include "platform/core/load_context.h"
#include "platform/core/scene_error.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"

namespace game::testing {
namespace {

using Source = InputController::InputSource;

// The tests build their few objects in code, so their worlds are told not to read a build list.
platform::WorldOptions noBuildList() {
  platform::WorldOptions o;
  o.readBuildList = false;
  return o;
}

// The axis is pushed to 1.7, beyond the range, so the first two cases show the limit of 1 and its
// inverted twin -1. AxisName and ManualInput are both filled in for every case, which proves that
// Source alone decides which of them is read.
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

// The controller remembers the button state seen by its last query, and a press is a change from
// up to down between two queries. No frame runs here, so the edge depends on queries alone, and
// two readers sharing one controller would take presses from each other.
TEST(InputControllerTest, APressIsSeenByTheFirstQueryOnly) {
  platform::World world(noBuildList());
  InputController in;
  in.Source = Source::Manual;
  in.ManualButtonPressed = true;
  EXPECT_TRUE(in.GetButtonPressed(world));
  EXPECT_FALSE(in.GetButtonPressed(world));  // same frame, second query
  EXPECT_TRUE(in.GetButton(world));
  in.ManualButtonPressed = false;
  // This query also records the button as up; without a query between release and press, the next
  // press would not count as an edge.
  EXPECT_FALSE(in.GetButtonPressed(world));
  in.ManualButtonPressed = true;
  EXPECT_TRUE(in.GetButton(world));  // a "held" query consumes the edge
  EXPECT_FALSE(in.GetButtonPressed(world));
  // Inversion turns a released button into a held one.
  in.Invert = true;
  in.ManualButtonPressed = false;
  EXPECT_TRUE(in.GetButton(world));
}

// One component serves all the cases, and the type of the named field decides what comes back. A
// float is read directly, a vector through the index for its size (index 1 of {0.7, -0.3} gives
// -0.3), and a bool answers only the button query, so DirectVelocity is true as a button but 0 as
// an axis. An unknown name gives 0 and false instead of failing.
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
  // Capturing has to begin before the queries, since the warnings they log are checked at the end.
  auto& log = world.log().capture();
  InputController in;
  EXPECT_EQ(in.GetAxisInput(world), 0);
  EXPECT_FALSE(in.GetButton(world));
  // The value is limited from 3 to 1 and stored even though the controller is not in manual mode;
  // the warning does not block the write.
  in.SetManualInputMinusOneToOne(world, 3);
  EXPECT_EQ(in.ManualInput, 1);
  EXPECT_TRUE(log.contains("InputController - Trying to get input from InputManager with no axis defined."));
  EXPECT_TRUE(log.contains("InputController - Trying to get input from InputManager with no button defined."));
  EXPECT_TRUE(log.contains("InputController - Setting manual input when not in manual input mode."));
}

using Codec = platform::FieldCodec<InputController>;

// The component reference is stored as the path of its object, here "Plane", and turned back into
// a pointer on reading.
TEST(InputControllerTest, TheSceneFormReadsBackWhatWasWrittenIncludingTheReference) {
  platform::World world(noBuildList());
  auto& flight = world.createObject("Plane").addComponent<FlightSystem>();
  InputController in;
  in.Source = Source::Reflected;
  in.Invert = true;
  in.ReflectedComponent = &flight;
  in.ReflectedFieldName = "Speed";
  in.ReflectedFieldVector3Axis = 2;
  in.ManualInput = 0.25f;
  nlohmann::json written;
  Codec::write(in, written);
  EXPECT_EQ(written["ReflectedComponent"], "Plane");

  platform::LoadContext ctx;
  ctx.file = "level.scene.json";
  // Reading needs a way from a path to an object; here it is a lookup in the same world, which
  // must outlive the context because the lambda holds it by reference.
  ctx.findObject = [&world](std::string_view path) { return world.find(path); };
  InputController out;
  Codec::read(written, out, ctx);
  // The reader queues reference lookups instead of doing them at once, so ReflectedComponent can
  // only be relied on after these have run.
  for (auto& resolve : ctx.deferred) resolve();
  EXPECT_EQ(out.Source, Source::Reflected);
  EXPECT_TRUE(out.Invert);
  EXPECT_EQ(out.ReflectedComponent.get(), &flight);
  EXPECT_EQ(out.ReflectedFieldName, "Speed");
  EXPECT_EQ(out.ReflectedFieldVector3Axis, 2);
  EXPECT_FLOAT_EQ(out.ManualInput, 0.25f);
  nlohmann::json again;
  Codec::write(out, again);
  // Comparing the two written forms also covers fields that have no check of their own above.
  EXPECT_EQ(again, written);
}

// Each entry breaks one rule: wrong overall type, misspelt key, Source out of range, or a wrong
// type for a single key. The messages are matched as substrings, so only the first case pins the
// file name at the front.
TEST(InputControllerTest, ABadSceneEntryIsALoadErrorNamingTheKey) {
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {R"([0])", "level.scene.json: field 'input': expected an input source object, got a list"},
      {R"({"Sorce": 1})", "unknown input source key 'Sorce'"},
      {R"({"Source": 3})", "input source must be 0 (InputManager), 1 (Reflected) or 2 (Manual)"},
      {R"({"Invert": "yes"})", "field 'input.Invert': expected true or false, got a string"},
      {R"({"ReflectedComponent": 5})", "field 'input.ReflectedComponent': expected an object path, got a number"},
  };
  for (auto& c : cases) {
    platform::LoadContext ctx;
    ctx.file = "level.scene.json";
    // This name becomes the prefix of the nested keys in the messages, as in 'input.Invert'.
    ctx.field = "input";
    InputController out;
    try {
      Codec::read(nlohmann::json::parse(c.entry), out, ctx);
      // Reached only when the read did not throw, so an entry that is silently accepted fails the
      // test.
      ADD_FAILURE() << c.entry << " was accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.entry << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace game::testing
