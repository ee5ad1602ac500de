// The window draws the scene, the retained and immediate-mode UI and the overlays, and turns
// window events into the game's input.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/internal/window_event.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "window_fixture.h"

using namespace platform;

namespace {

// Draws an immediate-mode label and a button every frame.
class GuiProbe : public Component {
 public:
  int pressed = 0;
  void onGUI() override {
    Gui& gui = world().system<Gui>();
    GuiStyle style;
    style.fontSize = 40;
    gui.label({900, 200, 300, 50}, "HELLO", style);
    if (gui.button({900, 300, 200, 60}, "Again", style)) ++pressed;
  }
};

platform::WindowEvent mouseButton(Uint32 type, int x, int y) {
  platform::WindowEvent event{};
  SDL_Event& e = event.sdl;
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = 0;
  return event;
}

platform::WindowEvent key(Uint32 type, SDL_Keycode code) {
  platform::WindowEvent event{};
  event.sdl.type = type;
  event.sdl.key.keysym.sym = code;
  return event;
}

}  // namespace

REGISTER_COMPONENT(GuiProbe, platform::Component) {}

TEST_F(WindowFixture, DrawsTheSceneTheCanvasAndTheImmediateModeUi) {
  OPEN_OR_SKIP();
  world_->find("Canvas")->addComponent<GuiProbe>();
  Texture shot = frame();
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);

  // Background where nothing is drawn; the red cube in the middle, turned so that three faces
  // show: the one facing the sun bright, the one at a grazing angle dimmer, the one turned away
  // lit by the ambient (sky and ground) light only.
  EXPECT_EQ(countNear(shot, 0, 0, 20, 20, 51, 76, 128, 3), 400);
  Rgba32 front = shot.getPixel(600, 340), side = shot.getPixel(690, 360), bottom = shot.getPixel(610, 416);
  for (Rgba32 p : {front, side, bottom}) {
    EXPECT_GT(p.r, 60);
    EXPECT_LT(p.g, 40);
    EXPECT_LT(p.b, 40);
  }
  EXPECT_GT(front.r, side.r + 30);
  EXPECT_GT(side.r, bottom.r + 5);
  EXPECT_GT(bottom.r, 0.9 * 0.2 * 255);
  EXPECT_LT(bottom.r, 0.9 * 0.5 * 255);

  // The PLAY button: a rounded plate in its own dark colour at the bottom left (its lower half,
  // below the gloss), with light caption pixels inside.
  int panelTop = 720 - 160, panelBottom = 720 - 40;
  EXPECT_GT(countNear(shot, 60, panelTop + 80, 75, panelTop + 100, 26, 26, 26, 4), 200);
  int caption = countNear(shot, 40, panelTop, 440, panelBottom, 255, 255, 255, 60);
  EXPECT_GT(caption, 300) << "caption pixels";
  EXPECT_LT(caption, 400 * 120 / 2);

  // The bar filled halfway from the left, drawn as a rounded track: its own green (below the
  // gloss of its upper half), then the track.
  EXPECT_GT(countNear(shot, 875, 72, 1030, 95, 0, 255, 0, 10), 155 * 23 - 60);
  EXPECT_EQ(countNear(shot, 1045, 45, 1235, 95, 0, 255, 0, 60), 0);

  // The immediate-mode label and button (a blue plate: its caption names no particular role).
  EXPECT_GT(countNear(shot, 900, 200, 1200, 250, 255, 255, 255, 60), 100);
  EXPECT_GT(countNear(shot, 900, 330, 1100, 352, 46, 122, 219, 12), 2000);
}

// The mouse is touch pointer 0 on a phone platform and the mouse on a desktop one; either way a
// click reaches a button once, and Escape reaches the game as the Back key.
TEST_F(WindowFixture, ClicksAndKeysReachTheGame) {
  for (const char* platformName : {"android", "desktop"}) {
    OPEN_OR_SKIP({{"platform", platformName}});
    auto* button = world_->find("Canvas/Play")->getComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&clicks] { ++clicks; });
    auto& probe = world_->find("Canvas")->addComponent<GuiProbe>();
    frame();

    frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 240, 620));
    frame();
    frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 240, 620));
    frame();
    frame();
    EXPECT_EQ(clicks, 1) << platformName;

    // A press and release between two frames still makes one click, on the immediate-mode button.
    frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1000, 330));
    frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 1000, 330));
    frame();
    frame();
    EXPECT_EQ(probe.pressed, 1) << platformName;
    EXPECT_EQ(clicks, 1) << platformName;

    Input& input = world_->system<Input>();
    frontEnd_->handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
    world_->frame();
    EXPECT_TRUE(input.getKeyDown(KeyCode::Escape)) << platformName;
    frontEnd_->handleEvent(key(SDL_KEYUP, SDLK_ESCAPE));
    world_->frame();
    EXPECT_TRUE(input.getKeyUp(KeyCode::Escape)) << platformName;
    TearDown();
    SetUp();
  }
}

// A drop-down in the top left corner, above the fixture's button at the bottom left: a click on
// it opens its list below it (not whatever lies at the mirrored height), and a click on the
// second row chooses that option.
TEST_F(WindowFixture, AClickOpensADropDownWhereItIsAndAnotherChoosesAnOption) {
  OPEN_OR_SKIP();
  GameObject& g = world_->createObject("Vehicles", world_->find("Canvas"));
  auto& rt = g.addComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {40, -40};
  rt.sizeDelta = {300, 50};  // window pixels 40..340 x 40..90
  g.addComponent<Image>();
  auto& dropdown = g.addComponent<Dropdown>();
  dropdown.addOptions({"Bike", "Quad"});
  auto* button = world_->find("Canvas/Play")->getComponent<Button>();
  int clicks = 0;
  button->onClick.addListener([&clicks] { ++clicks; });
  frame();

  auto click = [&](int x, int y) {
    frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
    frame();
    frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, x, y));
    frame();
  };
  click(190, 65);
  // Open: the rows below it (Bike 90..140, Quad 140..190) are drawn over the sky.
  platform::Texture open = frame();
  EXPECT_GT(countNear(open, 60, 150, 320, 180, 245, 245, 245, 12), 2000);
  click(190, 165);
  EXPECT_EQ(dropdown.value, 1);
  EXPECT_EQ(dropdown.captionText(), "Quad");
  EXPECT_EQ(clicks, 0);
}

TEST_F(WindowFixture, TestAdsAndTheSystemDialogCoverTheGameAndTakeThePointer) {
  OPEN_OR_SKIP();
  auto* button = world_->find("Canvas/Play")->getComponent<Button>();
  int clicks = 0;
  button->onClick.addListener([&clicks] { ++clicks; });
  Services& services = world_->system<Services>();
  bool closed = false, adClicked = false;
  services.testAds().open("AdMob", AdKind::Interstitial, 5,
                          {nullptr, [&closed](bool) { closed = true; }, [&adClicked] { adClicked = true; }});
  Texture shot = frame();
  EXPECT_EQ(countNear(shot, 0, 300, 1280, 420, 255, 214, 0, 30) > 500, true) << "the yellow test-ad caption";
  EXPECT_EQ(countNear(shot, 560, 330, 720, 390, 230, 26, 26, 30), 0) << "the cube is covered";

  // A press on the game's button under the ad goes to the ad, not to the game.
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 240, 620));
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 240, 620));
  frame();
  frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(adClicked);
  // Its close button.
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1280 - 50, 50));
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 1280 - 50, 50));
  frame();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(services.testAds().isShowing());

  int result = -1;
  services.systemDialog().show({"Rate us", "Do you like the game?", "Yes", "Later", ""},
                               [&result](int r) { result = r; });
  shot = frame();
  EXPECT_GT(countNear(shot, 300, 200, 980, 520, 250, 250, 250, 4), 100000) << "the dialog panel";
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 240, 620));
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 240, 620));
  frame();
  EXPECT_EQ(result, -1) << "outside its buttons nothing happens";
  EXPECT_EQ(clicks, 0);
  // Cancel sits left of OK at the panel's bottom right.
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1020 - 30 - 220 - 24 - 110, 530 - 24 - 35));
  frontEnd_->handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 1020 - 30 - 220 - 24 - 110, 530 - 24 - 35));
  frame();
  EXPECT_EQ(result, SystemDialog::kCancel);
}
