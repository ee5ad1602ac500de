// The frame-time label: its text and where it is drawn.
#include <gtest/gtest.h>

#include "diagnostics/fps_display.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/ui/gui.h"
#include "platform/ui/screen.h"

using namespace platform;

// Checks the frame-time label at two levels: the formatting function alone, then the component
// inside a simulated world whose Gui items are read back after frames have run. The worlds get a
// missing assets folder and no build list, so the label's object is the only one the tests create.
// Visibility comes from the showFrameRate setting or from F3, and the last test relies on it
// staying off until one of them acts.
TEST(fpsDisplay, FormatsFrameTimeAndRate) {
  struct Case {
    float frameTime;
    const char* text;
  } cases[] = {{1.0f / 60, "16.7 ms (60 fps)"},
               {0.02f, "20.0 ms (50 fps)"},
               {0.25f, "250.0 ms (4 fps)"},
               {0.001f, "1.0 ms (1000 fps)"}};
  for (const Case& c : cases) {
    char buf[64];
    EXPECT_EQ(fpsDisplay::format(c.frameTime, buf, sizeof buf), c.text);
  }
  // Six bytes hold five characters and the terminator, so "20.0 ms (50 fps)" ends after the space.
  char tiny[6];
  EXPECT_EQ(fpsDisplay::format(0.02f, tiny, sizeof tiny), "20.0 ") << "cut to the buffer, never past it";
}

TEST(fpsDisplay, DrawsAWhiteTopLeftLabelSizedByTheScreen) {
  WorldOptions o;
  o.readBuildList = false;
  o.assetsDir = "/nonexistent-assets";
  o.settings = {{"showFrameRate", true}};
  World world(o);
  // A height of 550 gives whole results for both sizes, 11 for the label's height and 55 for the
  // font, and the width of 1000 shows the label spanning the screen.
  world.system<Screen>().setResolution(1000, 550);
  auto& display = world.createObject("FPS").addComponent<fpsDisplay>();
  world.runSeconds(2);
  EXPECT_NEAR(display.deltaTime, 1.0f / 60, 1e-5);
  auto items = world.system<Gui>().items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, GuiItemKind::Label);
  EXPECT_EQ(items[0].text, "16.7 ms (60 fps)");
  EXPECT_EQ(items[0].rect, (Rect{0, 0, 1000, 11}));  // 2 * 550 / 100 in whole pixels
  EXPECT_EQ(items[0].style.fontSize, 55);            // 2 * 550 / 20
  EXPECT_EQ(items[0].style.alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(items[0].style.textColor, Color::white());
}

TEST(fpsDisplay, DrawsNothingUntilTheSettingOrF3TurnsItOnAndF3TurnsItOffAgain) {
  WorldOptions o;
  o.readBuildList = false;
  o.assetsDir = "/nonexistent-assets";
  World world(o);
  auto& input = world.system<platform::Input>();
  world.createObject("FPS").addComponent<fpsDisplay>();
  world.runSeconds(1);
  EXPECT_TRUE(world.system<Gui>().items().empty());
  // One tap is a frame with the key down and a frame with it up. Without the second frame the key
  // would still be held at the next tap, which would then not be a new press.
  auto tapF3 = [&] {
    input.setKey("F3", true);
    world.frame();
    input.setKey("F3", false);
    world.frame();
  };
  tapF3();
  EXPECT_EQ(world.system<Gui>().items().size(), 1u);
  tapF3();
  EXPECT_TRUE(world.system<Gui>().items().empty());
}
