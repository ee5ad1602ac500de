/*
 * Drives the input system by hand: the tests set keys, virtual controls, touches or the mouse,
 * step the world frame by frame, and read edges and values back. Key presses made between frames
 * show from the next frame, whereas virtual axis values, and buttons pressed inside a frame, show
 * at once, so the place of each frame call matters. Axis values build up over frames, which makes
 * the expected numbers depend on the frame count. The configuration tests parse text directly and
 * compare error messages, and the last one loads a broken file through a world.
 */
#include "platform/input/input.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "../../support/temp_folder.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace platform {
namespace {

// Points the world at the source tree's assets, so the axes and buttons tested are those of the
// shipped input.json; changing that file can change the results here.
WorldOptions options(nlohmann::json settings = nlohmann::json::object()) {
  WorldOptions o;
  o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
  o.readBuildList = false;
  o.settings = std::move(settings);
  return o;
}

TEST(Input, KeyEdgesLastOneFrame) {
  World world(options());
  Input& in = world.system<Input>();
  in.setKey(KeyCode::Escape, true);
  EXPECT_FALSE(in.getKey(KeyCode::Escape)) << "a key pressed between frames counts from the next";
  world.frame();
  EXPECT_TRUE(in.getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.getKey(KeyCode::Escape));
  world.frame();
  EXPECT_FALSE(in.getKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.getKey(KeyCode::Escape));
  ASSERT_TRUE(in.setKey("Escape", false));
  world.frame();
  EXPECT_TRUE(in.getKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.getKey(KeyCode::Escape));
  world.frame();
  EXPECT_FALSE(in.getKeyUp(KeyCode::Escape));

  // Pressed and released before one frame: that frame sees both edges.
  in.setKey(KeyCode::Space, true);
  in.setKey(KeyCode::Space, false);
  world.frame();
  EXPECT_TRUE(in.getKeyDown(KeyCode::Space));
  EXPECT_TRUE(in.getKeyUp(KeyCode::Space));
  EXPECT_FALSE(in.getKey(KeyCode::Space));

  // An unknown key name changes nothing and is reported by the return value.
  EXPECT_FALSE(in.setKey("Escpae", true));
}

TEST(Input, KeyNames) {
  EXPECT_EQ(keyCodeFromName("UpArrow"), KeyCode::UpArrow);
  // A single letter may be lower case and a digit means the Alpha key, but longer names must match
  // in case, as the last check shows.
  EXPECT_EQ(keyCodeFromName("w"), KeyCode::W);
  EXPECT_EQ(keyCodeFromName("1"), KeyCode::Alpha1);
  EXPECT_EQ(keyCodeName(KeyCode::Mouse0), "Mouse0");
  EXPECT_FALSE(keyCodeFromName("upArrow").has_value());
}

TEST(Input, KeyboardAxisRisesFallsAndSnaps) {
  World world(options());  // 60 frames per second; Horizontal: sensitivity 3, gravity 3
  Input& in = world.system<Input>();
  in.setKey(KeyCode::RightArrow, true);
  world.frame();
  // One frame moves the value by sensitivity times frame time: 3 / 60 = 0.05. The raw value skips
  // this ramp.
  EXPECT_NEAR(in.getAxis("Horizontal"), 0.05f, 1e-5);
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 1.0f);
  // 1 + 19 = 20 frames of 0.05 reach 1.0; the small tolerance absorbs float rounding.
  world.runFrames(19);
  EXPECT_NEAR(in.getAxis("Horizontal"), 1.0f, 1e-5);
  world.runFrames(5);
  EXPECT_EQ(in.getAxis("Horizontal"), 1.0f) << "held keys never overshoot";

  // Reversing snaps through 0.
  in.setKey(KeyCode::RightArrow, false);
  in.setKey(KeyCode::A, true);
  world.frame();
  // The value drops from 1 straight to 0 and takes its first step the other way in the same frame.
  // Without the snap it would read about 0.95.
  EXPECT_NEAR(in.getAxis("Horizontal"), -0.05f, 1e-5);
  EXPECT_EQ(in.getAxisRaw("Horizontal"), -1.0f);

  // Released: back toward 0 at the gravity.
  world.runFrames(9);
  // Ten frames with A held have brought the value to -0.5; two frames of gravity at 0.05 each
  // bring it back to -0.4.
  in.setKey(KeyCode::A, false);
  world.runFrames(2);
  EXPECT_NEAR(in.getAxis("Horizontal"), -0.4f, 1e-5);
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 0.0f);
  // Eight frames would do from -0.4. The exact 0 afterwards shows that the fall stops there and
  // does not swing past.
  world.runFrames(20);
  EXPECT_EQ(in.getAxis("Horizontal"), 0.0f);
}

TEST(Input, VirtualAxesAndButtons) {
  World world(options());
  Input& in = world.system<Input>();
  auto& log = world.log().capture();

  in.setVirtualAxis("Engine", 0.7f);
  EXPECT_FLOAT_EQ(in.getAxis("Engine"), 0.7f) << "virtual axis values apply at once";
  // Keys and a joystick on the same axis: the larger magnitude wins.
  in.setVirtualAxis("Horizontal", -0.3f);
  in.setKey(KeyCode::D, true);
  // After 3 frames the key has reached only 0.15, less than the joystick's 0.3; after 13 frames it
  // is at 0.65 and wins.
  world.runFrames(3);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), -0.3f);
  world.runFrames(10);
  EXPECT_GT(in.getAxis("Horizontal"), 0.5f);

  // Unknown names read as 0 / false and are reported once each.
  EXPECT_EQ(in.getAxis("NotAnAxis"), 0.0f);
  EXPECT_EQ(in.getAxis("NotAnAxis"), 0.0f);
  EXPECT_FALSE(in.getButton("Boost"));
  // The second read of the same name must not add a line, or a check made each frame would flood
  // the log.
  EXPECT_EQ(log.count("Input axis 'NotAnAxis' is not set up"), 1);
  EXPECT_EQ(log.count("Input button 'Boost' is not set up"), 1);
  in.setVirtualAxis("NotAnAxis", 1);
  EXPECT_EQ(in.getAxis("NotAnAxis"), 1.0f) << "setting a virtual axis registers it";

  // A button fed by an on-screen control and by its key: one down edge, one up edge.
  in.setVirtualButton("Speedup", true);
  world.frame();
  EXPECT_TRUE(in.getButtonDown("Speedup"));
  EXPECT_TRUE(in.getButton("Speedup"));
  in.setKey(KeyCode::LeftShift, true);  // the button's key, while already held
  world.frame();
  EXPECT_FALSE(in.getButtonDown("Speedup"));
  // Releasing one source gives no up edge as long as the other still holds the button; the edge
  // comes with the last release.
  in.setVirtualButton("Speedup", false);
  world.frame();
  EXPECT_FALSE(in.getButtonUp("Speedup")) << "still held by its key";
  EXPECT_TRUE(in.getButton("Speedup"));
  in.setKey(KeyCode::LeftShift, false);
  world.frame();
  EXPECT_TRUE(in.getButtonUp("Speedup"));
  EXPECT_FALSE(in.getButton("Speedup"));

  // A tap between two frames is seen as down and up in one frame.
  in.setVirtualButton("Camswitch", true);
  in.setVirtualButton("Camswitch", false);
  world.frame();
  EXPECT_TRUE(in.getButtonDown("Camswitch"));
  EXPECT_TRUE(in.getButtonUp("Camswitch"));
}

// Sets a virtual button from inside a frame, as an on-screen control does, and reads it back
// later in the same frame.
struct PressInFrame : Component {
  bool seenDown = false;
  void update() override {
    auto& in = world().system<Input>();
    // The press happens in update and is read in lateUpdate of the same frame, so it must not wait
    // for the next frame's start.
    if (world().time().frameCount() == 2) in.setVirtualButton("Fire1", true);
  }
  void lateUpdate() override {
    if (world().time().frameCount() == 2) seenDown = world().system<Input>().getButtonDown("Fire1");
  }
};

TEST(Input, ChangesDuringAFrameApplyAtOnce) {
  World world(options());
  world.system<Input>();
  auto& go = world.createObject("presser");
  auto& c = go.addComponent<PressInFrame>();
  world.runFrames(2);
  EXPECT_TRUE(c.seenDown);
  // The down edge must not be repeated in frame 3, although the button is still held.
  world.frame();
  EXPECT_FALSE(world.system<Input>().getButtonDown("Fire1"));
  EXPECT_TRUE(world.system<Input>().getButton("Fire1"));
}

TEST(Input, TouchPhasesAcrossFrames) {
  World world(options());
  Input& in = world.system<Input>();
  // Finger ids and indexes are separate: id 3 is found at index 0.
  in.queueTouch(3, TouchPhase::Began, {100, 200});
  world.frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).fingerId, 3);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  Vector2 at;
  EXPECT_TRUE(in.primaryPointerDown(&at));
  EXPECT_EQ(at, (Vector2{100, 200}));
  world.frame();
  // A finger with no event in a frame stays in the list as Stationary, and it no longer counts as
  // a fresh press.
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(in.primaryPointerDown());

  in.queueTouch(7, TouchPhase::Began, {5, 5});  // a second finger
  in.queueTouch(3, TouchPhase::Moved, {110, 190});
  world.frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  // Movement since the last position: 110 - 100 = 10 and 190 - 200 = -10.
  EXPECT_EQ(in.getTouch(0).deltaPosition, (Vector2{10, -10}));
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Began);

  in.queueTouch(3, TouchPhase::Ended, {110, 190});
  world.frame();
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays readable for one frame and then leaves the list, so finger 7 moves from
  // index 1 to index 0.
  world.frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).fingerId, 7);
  // An index past the end gives a touch with finger id -1 instead of failing.
  EXPECT_EQ(in.getTouch(5).fingerId, -1);

  // A tap shorter than a frame begins in one frame and ends in the next.
  in.queueTouch(9, TouchPhase::Began, {1, 1});
  in.queueTouch(9, TouchPhase::Ended, {1, 1});
  world.frame();
  // Both events were queued before the frame, but the end is held back, so that code looking for
  // either phase gets to see it.
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Began);
  world.frame();
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Ended);
  world.frame();
  EXPECT_EQ(in.touchCount(), 1);

  // The mouse is the other primary pointer.
  in.setMousePosition({640, 360});
  // Finger 7 is still down but not newly begun, so the pointer press reported here is the mouse's.
  in.setKey(KeyCode::Mouse0, true);
  world.frame();
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.primaryPointerDown(&at));
  EXPECT_EQ(at, (Vector2{640, 360}));
}

TEST(Input, PlatformFromSettings) {
  // With no platform in the settings the input system takes android; the second world overrides
  // it.
  World android(options());
  EXPECT_TRUE(android.system<Input>().isMobile());
  EXPECT_EQ(android.system<Input>().platform(), "android");
  World desktop(options({{"platform", "desktop"}}));
  EXPECT_FALSE(desktop.system<Input>().isMobile());
}

TEST(InputConfig, ErrorsNameTheEntryFieldAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{\"axes\": [\n {\"name\": \"Horizontal\",\n  \"positive\": [\"RightArrow\", \"Rigth\"]}]}",
       "input.json:3: axis 'Horizontal': field 'positive': unknown key 'Rigth'"},
      {"{\"axes\": [{\"name\": \"H\"},\n {\"name\": \"V\",\n  \"sensitivty\": 3}]}",
       "input.json:3: axis 'V': unknown field 'sensitivty'"},
      {"{\"buttons\": [{\"name\": \"Fire1\"},\n {\"name\": \"Fire1\"}]}",
       "input.json:2: button 'Fire1': defined twice"},
      {"{\"axes\": [{\"name\": \"H\",\n \"gravity\": -1}]}",
       "input.json:2: axis 'H': field 'gravity': expected a number of at least 0"},
      {"{\"buttons\": [\n {\"keys\": [\"Space\"]}]}", "input.json:2: button without a name"},
      {"{\"axis\": []}", "input.json:1: unknown field 'axis'"},
  };
  for (auto& c : cases) {
    try {
      InputConfig::parse(c.text, "input.json");
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const InputConfigError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  try {
    InputConfig::parse("{\"axes\": [\n\n  {\"name\": }]}", "input.json");
    ADD_FAILURE() << "accepted invalid JSON";
  } catch (const InputConfigError& e) {
    // What follows the prefix is not compared, so the test does not depend on the parser's own
    // wording.
    EXPECT_EQ(std::string(e.what()).rfind("input.json:3: not valid JSON", 0), 0u) << e.what();
  }
}

TEST(InputConfig, ShippedFileLoadsAndABadOneIsReported) {
  InputConfig shipped = InputConfig::load(std::string(TRANSPORTER_SOURCE_DIR) + "/assets/input.json");
  EXPECT_GE(shipped.axes.size(), 2u);

  testsupport::TempFolder folder("input_test");
  // The temporary stream below is destroyed at the end of its statement, which writes out and
  // closes the file before the world reads it.
  const std::filesystem::path& dir = folder.path();
  { std::ofstream(dir / "input.json") << "{\"buttons\": [{\"name\": \"Jump\", \"keys\": \"Spcae\"}]}"; }
  WorldOptions o;
  o.assetsDir = dir.string();
  o.readBuildList = false;
  World world(o);
  auto& log = world.log().capture();
  Input& in = world.system<Input>();
  // A broken file does not stop the world: the system runs on with no buttons and the error goes
  // to the log, with the file's full path. The key is given as a plain string and is still checked
  // as a key name.
  EXPECT_TRUE(in.config().buttons.empty());
  EXPECT_TRUE(log.contains(dir.string() + "/input.json:1: button 'Jump': field 'keys': unknown key 'Spcae'"));
}

}  // namespace
}  // namespace platform
