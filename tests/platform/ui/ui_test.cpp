/*
 * Checks the UI from the outside: small scenes are loaded from JSON or built in code, then driven
 * by path, by caption, by canvas point or by queued input, and the results are read back. Clicks
 * are counted by a component whose operations the scenes bind to buttons, sliders and dropdowns,
 * so a test sees whether a binding really ran. Direct calls such as clickPath act at once, while
 * touches, mouse keys and immediate-mode captions take effect only when a frame runs. Layout tests
 * compare rectangles on a canvas with a 1280 x 720 reference size and y pointing up.
 */
#include "platform/ui/ui.h"

#include "platform/core/type_registry.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/media/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform {

// Counts the operations that buttons run.
class ClickCounter : public Component {
 public:
  // Counts calls of either operation. Tests compare running totals and do not reset it, so an
  // inserted click shifts the expected numbers after it.
  int hits = 0;
  int lastArg = 0;
  void Hit() { ++hits; }
  // Keeps the argument too, which shows that the "args" list of a binding reaches the method: the
  // Play button passes 7.
  void HitWith(int n) {
    lastArg = n;
    ++hits;
  }
};
// The strings registered here are the ones that the scenes name under "method", so renaming one
// means changing the scene text as well.
REGISTER_COMPONENT(ClickCounter, Component) {
  t.operation("Hit", &ClickCounter::Hit).operation("HitWith", &ClickCounter::HitWith);
}

namespace {

// A canvas with buttons in each state that clicks care about, all bound to one counter.
const char* kButtons = R"([
  {"name": "Counter", "components": [{"type": "ClickCounter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "Play", "tag": "PlayButton", "components": [
      {"type": "RectTransform", "anchoredPosition": [-200, 0], "sizeDelta": [200, 80]},
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Counter", "component": "ClickCounter", "method": "HitWith", "args": [7]}]}]},
    {"name": "Locked", "components": [
      {"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [200, 80]},
      {"type": "Image"},
      {"type": "Button", "interactable": false,
       "onClick": [{"target": "Counter", "component": "ClickCounter", "method": "Hit"}]}],
     "children": [{"name": "Lock", "active": false}]},
    {"name": "Disabled", "components": [
      {"type": "Button", "enabled": false, "onClick": [{"target": "Counter", "component": "ClickCounter", "method": "Hit"}]}]},
    {"name": "Hidden", "active": false, "components": [
      {"type": "Button", "onClick": [{"target": "Counter", "component": "ClickCounter", "method": "Hit"}]}]},
    {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Level 3"}]}
  ]}
])";

using UiClicks = UiFixture;

// The refused clicks come first, so that a counter still at 0 proves that none of their bindings
// ran before Play is clicked.
TEST_F(UiClicks, OnlyActiveEnabledInteractableButtonsRunTheirBindings) {
  ASSERT_TRUE(load(kButtons)) << log().lines().back();
  Ui& ui = world().system<Ui>();
  auto* counter = world().find("Counter")->getComponent<ClickCounter>();

  struct Case {
    const char* path;
    ClickResult result;
  } cases[] = {
      {"Canvas/Locked", ClickResult::NotInteractable}, {"Canvas/Disabled", ClickResult::Disabled},
      {"Canvas/Hidden", ClickResult::Inactive},        {"Canvas/Caption", ClickResult::NotPressable},
      {"Canvas/Nothing", ClickResult::NotFound},
  };
  // The path is streamed into the message because the loop would otherwise not say which case
  // failed.
  for (auto& c : cases) EXPECT_EQ(ui.clickPath(c.path), c.result) << c.path;
  EXPECT_EQ(counter->hits, 0);

  EXPECT_EQ(ui.clickPath("Canvas/Play"), ClickResult::Clicked);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(counter->lastArg, 7);
  // The prefix picks the kind of lookup: "#" finds an object by tag, "@" by component type. Play
  // comes before the other buttons in the scene, so "@Button" reaches it, and the two presses take
  // the count from 1 to 3.
  EXPECT_EQ(ui.press("#PlayButton"), ClickResult::Clicked);
  EXPECT_EQ(ui.press("@Button"), ClickResult::Clicked) << "the first active object with a Button";
  EXPECT_EQ(counter->hits, 3);

  EXPECT_EQ(ui.shownText("Canvas/Caption"), "Level 3");
  // Play has neither a Text of its own nor a labelled child in this scene, so the answer is an
  // empty optional and not an empty string.
  EXPECT_EQ(ui.shownText("Canvas/Play"), std::nullopt);
}

// The icon is looked up by position, not by name, and is found even while it is inactive. A button
// without children has no icon, so lockIcon() can return null.
TEST_F(UiClicks, LockIconIsTheFirstChild) {
  ASSERT_TRUE(load(kButtons));
  auto* locked = world().find("Canvas/Locked")->getComponent<Button>();
  ASSERT_NE(locked->lockIcon(), nullptr);
  EXPECT_EQ(locked->lockIcon()->name(), "Lock");
  EXPECT_EQ(world().find("Canvas/Play")->getComponent<Button>()->lockIcon(), nullptr);

  // setLocked changes two things together: the icon's active flag and whether the button accepts
  // clicks. The click result is checked along with the icon so that the two cannot drift apart.
  locked->setLocked(true);
  EXPECT_TRUE(locked->lockIcon()->activeSelf());
  EXPECT_EQ(world().system<Ui>().clickPath("Canvas/Locked"), ClickResult::NotInteractable);
  locked->setLocked(false);
  EXPECT_FALSE(locked->lockIcon()->activeSelf());
  EXPECT_EQ(world().system<Ui>().clickPath("Canvas/Locked"), ClickResult::Clicked);
}

// A caption without a colour of its own is dark grey, so that it reads on a default (white)
// button; a colour the scene gives is kept, and other graphics stay white.
TEST_F(UiClicks, TextsDefaultToDarkGreyOtherGraphicsToWhite) {
  ASSERT_TRUE(load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Play"}]}]},
    {"name": "White", "components": [{"type": "RectTransform"}, {"type": "Text", "color": [1, 1, 1, 1]}]}]}])"))
      << log().lines().back();
  struct Case {
    const char* path;
    Color color;
  } cases[] = {{"Canvas/Button/Label", Color::fromBytes(50, 50, 50)},
               {"Canvas/White", Color::white()},
               {"Canvas/Button", Color::white()}};
  for (const Case& c : cases) {
    GameObject* g = world().find(c.path);
    ASSERT_NE(g, nullptr) << c.path;
    // Graphic is the shared base of Text and Image, so one lookup serves the label and the button
    // picture alike.
    auto* graphic = g->getComponent<Graphic>();
    ASSERT_NE(graphic, nullptr) << c.path;
    EXPECT_EQ(graphic->color, c.color) << c.path;
  }
}

TEST_F(UiClicks, TouchReleasedOnTheSameButtonClicksIt) {
  ASSERT_TRUE(load(kButtons));
  // The result is not used: the call makes sure that the Ui system is there before the frames that
  // deliver the touches.
  world().system<Ui>();
  Input& in = world().system<Input>();
  auto* counter = world().find("Counter")->getComponent<ClickCounter>();
  // "Play" spans x 340..540, y 320..400 on the 1280 x 720 canvas.
  in.queueTouch(0, TouchPhase::Began, {440, 360});
  // Running a frame between press and release makes the button remember the touch from one frame
  // to the next.
  world().frame();
  in.queueTouch(0, TouchPhase::Ended, {450, 370});
  world().frame();
  EXPECT_EQ(counter->hits, 1);

  // Pressed on the button, released off it: no click.
  in.queueTouch(1, TouchPhase::Began, {440, 360});
  world().frame();
  // x 700 lies in the gap between the buttons: Play ends at 540 and Locked starts at 640 + 200 -
  // 100 = 740. The release therefore hits neither of them.
  in.queueTouch(1, TouchPhase::Moved, {700, 360});
  in.queueTouch(1, TouchPhase::Ended, {700, 360});
  world().frame();
  EXPECT_EQ(counter->hits, 1);

  // A tap on the locked button does nothing either.
  in.setMousePosition({840, 360});
  in.setKey(KeyCode::Mouse0, true);
  // Press and release are both set before a single frame, so the tap begins and ends within it.
  // The point is the centre of Locked: 640 + 200 = 840.
  in.setKey(KeyCode::Mouse0, false);
  world().frame();
  EXPECT_EQ(counter->hits, 1);
}

// Dialog is the later sibling, so it lies above Play, and its anchors with a zero sizeDelta
// stretch it over the whole canvas. Its half-transparent colour does not let hits through.
TEST_F(UiClicks, AGraphicOnTopBlocksTheButtonBelow) {
  ASSERT_TRUE(load(R"([
    {"name": "Counter", "components": [{"type": "ClickCounter"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Counter", "component": "ClickCounter", "method": "Hit"}]}],
       "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Play"}]}]},
      {"name": "Dialog", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 0, 0.5]}]}
    ]}
  ])"));
  Ui& ui = world().system<Ui>();
  auto* counter = world().find("Counter")->getComponent<ClickCounter>();
  EXPECT_EQ(ui.hitTest({640, 360}), world().find("Canvas/Dialog"));
  // The topmost graphic alone decides. Dialog has no Button on itself or its parents, so the click
  // ends there and is not passed on to Play underneath.
  EXPECT_EQ(ui.clickAt({640, 360}), ClickResult::NotFound);
  world().find("Canvas/Dialog")->setActive(false);
  // The label child takes the hit; the click goes to the button above it.
  EXPECT_EQ(ui.hitTest({640, 360}), world().find("Canvas/Play/Label"));
  EXPECT_EQ(ui.clickAt({640, 360}), ClickResult::Clicked);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(ui.shownText("Canvas/Play"), "Play") << "a button shows its label's text";
}

// Builds the hierarchy in code, without a scene. An anchor is a fraction of the parent's
// rectangle, sizeDelta is added to the span between the anchors, and the pivot is the point of the
// item that anchoredPosition places.
TEST(RectTransformLayout, RectsOnTheReferenceCanvas) {
  WorldOptions o;
  o.readBuildList = false;
  World world(o);
  auto& canvas = world.createObject("Canvas");
  canvas.addComponent<Canvas>();
  canvas.addComponent<RectTransform>();
  auto& panel = world.createObject("Panel", &canvas);
  auto& prt = panel.addComponent<RectTransform>();
  auto& item = world.createObject("Item", &panel);
  auto& irt = item.addComponent<RectTransform>();

  // The panel: the right half of the canvas, inset by 20 units on every side.
  prt.anchorMin = {0.5f, 0};
  prt.anchorMax = {1, 1};
  prt.sizeDelta = {-40, -40};
  // The anchors span x 640..1280 and y 0..720. Adding -40 gives a size of 600 x 680, and with a
  // centred pivot the loss is split evenly, which moves the corner from (640, 0) to (660, 20).
  EXPECT_EQ(prt.canvasRect(), (Rect{660, 20, 600, 680}));

  struct Case {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // inside the panel
  } cases[] = {
      // Centred 100 x 50.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 335, 100, 50}},
      // Top-left corner anchor and pivot, 10 units in from the corner.
      {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {80, 40}, {670, 650, 80, 40}},
      // Stretched across the bottom, 60 high, pivot at the bottom.
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {660, 20, 600, 60}},
      // Bottom-right pivot at the panel's centre.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {200, 100}, {760, 360, 200, 100}},
  };
  // One item is reused, so every case sets all five fields and nothing carries over. For the
  // top-left case the anchor is the panel corner (660, 700); the offset (10, -10) puts the pivot
  // at (670, 690), and as the pivot is the item's top-left, y is 690 - 40 = 650.
  for (auto& c : cases) {
    irt.anchorMin = c.anchorMin;
    irt.anchorMax = c.anchorMax;
    irt.pivot = c.pivot;
    irt.anchoredPosition = c.anchoredPosition;
    irt.sizeDelta = c.sizeDelta;
    EXPECT_EQ(irt.canvasRect(), c.expected);
  }
  irt.pivot = {0.25f, 0.5f};
  irt.sizeDelta = {200, 100};
  // rect() is measured from the pivot, not from the canvas: x is -0.25 * 200 = -50 and y is -0.5 *
  // 100 = -50.
  EXPECT_EQ(irt.rect(), (Rect{-50, -50, 200, 100}));
}

// The expected scale is the smaller of width / 1280 and height / 720, and the canvas size is the
// screen size divided by it. The canvas is then never smaller than the reference on either axis.
TEST(RectTransformLayout, CanvasScalesToTheScreen) {
  WorldOptions o;
  o.readBuildList = false;
  o.settings = {{"screen", {{"width", 2560}, {"height", 1440}}}};
  World big(o);
  EXPECT_FLOAT_EQ(big.system<Ui>().scaleFactor(), 2.0f);
  EXPECT_EQ(big.system<Ui>().canvasSize(), (Vector2{1280, 720}));
  // Screen pixels are divided by the scale of 2: 2560 becomes 1280 and 720 becomes 360.
  EXPECT_EQ(big.system<Ui>().screenToCanvas({2560, 720}), (Vector2{1280, 360}));

  o.settings = {{"screen", {{"width", 1280}, {"height", 640}}}};  // wider than the reference
  World wide(o);
  Vector2 size = wide.system<Ui>().canvasSize();
  // 640 / 720 is about 0.889, less than 1280 / 1280, so the canvas is 1440 x 720. The tolerance
  // absorbs the rounding of that fraction.
  EXPECT_NEAR(size.x / size.y, 2.0f, 1e-4);
  EXPECT_NEAR(size.y, 720.0f, 1e-3) << "the height matches; the width gains room";

  o.settings = {{"screen", {{"width", 1024}, {"height", 768}}}};  // narrower than the reference
  World narrow(o);
  size = narrow.system<Ui>().canvasSize();
  // 1024 / 1280 = 0.8 is the smaller ratio here, so the height grows to 768 / 0.8 = 960.
  EXPECT_NEAR(size.x, 1280.0f, 1e-3) << "the width matches: nothing anchored on the reference is cut off";
  EXPECT_NEAR(size.y, 960.0f, 1e-3);
}

// Draws a caption and a button each frame, as a diagnostic overlay would.
class Overlay : public Component {
 public:
  int pressed = 0;
  // The button call both draws and answers: it returns true in the pass that delivers a click to
  // it, so the count rises there and not when the click is requested. The style is passed to the
  // label alone.
  void onGUI() override {
    Gui& gui = world().system<Gui>();
    GuiStyle style;
    style.fontSize = 36;
    gui.label({0, 0, 1280, 14}, "16.7 ms (60 fps)", style);
    if (gui.button({20, 200, 200, 40}, "Change View")) ++pressed;
  }
};
REGISTER_COMPONENT(Overlay, Component) {}

TEST(ImmediateGui, ButtonsClickedByCaptionOrPointerOnce) {
  WorldOptions o;
  o.readBuildList = false;
  World world(o);
  auto& log = world.log().capture();
  auto& overlay = world.createObject("Overlay").addComponent<Overlay>();
  Ui& ui = world.system<Ui>();
  Gui& gui = world.system<Gui>();

  // A plain string with no prefix is looked up as a caption. Immediate-mode buttons are known only
  // from what a pass has recorded, so before the first frame there is nothing to match.
  EXPECT_EQ(ui.press("Change View"), ClickResult::NotFound) << "not drawn yet";
  world.frame();
  ASSERT_EQ(gui.items().size(), 2u);
  EXPECT_EQ(gui.items()[0].style.fontSize, 36);
  ASSERT_NE(gui.findLabel("16.7 ms (60 fps)"), nullptr);

  EXPECT_EQ(ui.press("Change View"), ClickResult::CaptionQueued);
  EXPECT_EQ(overlay.pressed, 0) << "delivered in the next pass";
  world.frame();
  EXPECT_EQ(overlay.pressed, 1);
  // Further passes draw the same button again; the count stays at 1 because a queued click is used
  // up by the pass that receives it.
  world.runFrames(3);
  EXPECT_EQ(overlay.pressed, 1);
  EXPECT_EQ(gui.items().size(), 2u) << "each pass starts a fresh record";

  // A mouse click inside the button's rectangle (GUI y runs down from the top).
  Input& in = world.system<Input>();
  // The button covers GUI y 200..240, so its middle is 220 from the top, while the mouse position
  // counts from the bottom: 720 - 220 = 500. x 100 lies within 20..220.
  in.setMousePosition({100, 720 - 220});
  in.setKey(KeyCode::Mouse0, true);
  world.frame();
  // The key is held for one frame and released in the next, and the pair must add just one click,
  // from 1 to 2.
  in.setKey(KeyCode::Mouse0, false);
  world.frame();
  EXPECT_EQ(overlay.pressed, 2);

  // A caption no button carries is dropped and reported.
  gui.clickCaption("Change Weapons");
  world.frame();
  EXPECT_TRUE(log.contains("GUI button 'Change Weapons' was not drawn; click dropped"));
}

TEST_F(UiClicks, SliderAndDropdownNotifyOnlyOnChange) {
  ASSERT_TRUE(load(R"([
    {"name": "Counter", "components": [{"type": "ClickCounter"}]},
    {"name": "Bar", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true,
      "onValueChanged": [{"target": "Counter", "component": "ClickCounter", "method": "Hit"}]}]},
    {"name": "List", "components": [{"type": "Dropdown", "options": ["Moto", "Quad"],
      "onValueChanged": [{"target": "Counter", "component": "ClickCounter", "method": "Hit"}]}]}
  ])"));
  auto* counter = world().find("Counter")->getComponent<ClickCounter>();
  auto* slider = world().find("Bar")->getComponent<Slider>();
  // With whole numbers 3.4 is stored as 3, which is a change. 3.2 also gives 3 and stays silent,
  // and 25 is clamped to 10, which is the second change, so the counter ends at 2.
  slider->setValue(3.4f);
  EXPECT_EQ(slider->value, 3.0f);
  slider->setValue(3.2f);  // rounds to the same value
  slider->setValue(25);
  EXPECT_EQ(slider->value, 10.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
  EXPECT_EQ(counter->hits, 2);

  auto* list = world().find("List")->getComponent<Dropdown>();
  list->setValue(1);
  list->setValue(5);  // clamped to the last option: no change
  EXPECT_EQ(counter->hits, 3);
  EXPECT_EQ(world().system<Ui>().shownText("List"), "Quad");
  list->clearOptions();
  // The earlier selection was index 1, which the new one-entry list does not have; the caption
  // must still come from the entry that exists.
  list->addOptions({"MotocrossBikeTemplate"});
  EXPECT_EQ(list->captionText(), "MotocrossBikeTemplate");
}

TEST_F(UiClicks, PicturesLoadFromTheAssetsFolder) {
  auto texture = Texture::create(4, 2);
  auto png = encodeToPng(*texture);
  // The picture has to be in the folder before load(), because the sprite is resolved while the
  // scene loads.
  write("icon.png", std::string(png.begin(), png.end()));
  ASSERT_TRUE(load(R"([{"name": "Icon", "components": [{"type": "Image", "sprite": "icon.png", "imageType": 3}]}])"));
  auto* image = world().find("Icon")->getComponent<Image>();
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->texture()->width(), 4);
  // Writing the field directly stores 1.5 as it is, and drawnFraction() clamps it when read.
  // setFillAmount clamps before it stores, so -0.5 leaves 0 in the field.
  image->fillAmount = 1.5f;
  EXPECT_EQ(image->drawnFraction(), 1.0f);
  image->setFillAmount(-0.5f);
  EXPECT_EQ(image->fillAmount, 0.0f);

  // Each load brings a fresh World, so objects taken from the earlier one, such as image, must not
  // be used from here on, and log() has to be asked for again.
  EXPECT_FALSE(load(R"([{"name": "Icon", "components": [{"type": "Image", "sprite": "missing.png"}]}])"));
  ASSERT_FALSE(log().lines().empty());
  const std::string& error = log().lines().back();
  // The message must lead to the fault by naming the scene file, the object, the field and the
  // cause. The parts are searched for separately, so the wording between them may change.
  EXPECT_NE(error.find("scenes/ui.scene.json"), std::string::npos) << error;
  EXPECT_NE(error.find("Icon"), std::string::npos) << error;
  EXPECT_NE(error.find("sprite"), std::string::npos) << error;
  EXPECT_NE(error.find("picture 'missing.png': file not found"), std::string::npos) << error;
}

TEST_F(UiClicks, ASpritesMetaFileGivesItsBorderAndFaultsInItAreNamed) {
  auto texture = Texture::create(64, 32);
  auto png = encodeToPng(*texture);
  write("panel.png", std::string(png.begin(), png.end()));
  const char* scene =
      R"([{"name": "Panel", "components": [{"type": "Image", "sprite": "panel.png", "imageType": 1}]}])";
  // The border order is left, bottom, right, top. It fits the 64 x 32 picture: 20 + 12 = 32 across
  // and 8 + 10 = 18 up. The "comment" key is accepted, unlike the unknown key in the cases below.
  write("panel.png.meta.json", R"({"comment": "a framed panel", "border": [20, 8, 12, 10], "pixelsPerUnit": 50})");
  ASSERT_TRUE(load(scene)) << log().lines().back();
  // This reference is good only until the next load, so the checks on it come before the loop.
  const Sprite& sprite = *world().find("Panel")->getComponent<Image>()->sprite;
  EXPECT_EQ(sprite.border().left, 20);
  EXPECT_EQ(sprite.border().bottom, 8);
  EXPECT_EQ(sprite.border().right, 12);
  EXPECT_EQ(sprite.border().top, 10);
  EXPECT_EQ(sprite.pixelsPerUnit(), 50);

  struct Case {
    const char* meta;
    const char* errorPart;
  } cases[] = {
      {"[20, 8, 12, 10]", "is not a JSON object"},
      {"{\"border\": [1, 2, 3]}", "\"border\" must be [left, bottom, right, top]"},
      {"{\"border\": [1, 2, \"3\", 4]}", "four numbers"},
      {"{\"border\": [40, 0, 30, 0]}", "does not fit its 64x32 rectangle"},
      {"{\"pixelsPerUnit\": 0}", "pixels per unit"},
      {"{\"borders\": [1, 1, 1, 1]}", "unknown key 'borders'"},
  };
  for (const Case& c : cases) {
    // Only the meta file is rewritten; the picture and the scene stay valid, so a failed load can
    // be put down to the meta text. In the 40 and 30 case the borders need 70 units of a width of
    // 64.
    write("panel.png.meta.json", c.meta);
    EXPECT_FALSE(load(scene)) << c.meta;
    const std::string& error = log().lines().back();
    EXPECT_NE(error.find("Panel"), std::string::npos) << error;
    EXPECT_NE(error.find("panel.png.meta.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Two fingers work two controls at once. The stick is centred at (150, 150); Boost hangs from the
// bottom-right corner, at 1280 - 100 = 1180 and 100.
TEST_F(UiClicks, OnScreenControlsFeedVirtualInput) {
  ASSERT_TRUE(load(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Stick", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 150], "sizeDelta": [200, 200]},
      {"type": "Image"}, {"type": "OnScreenJoystick", "horizontalAxis": "Horizontalz", "verticalAxis": "Verticalz", "movementRange": 50}]},
    {"name": "Boost", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-100, 100], "sizeDelta": [120, 120]},
      {"type": "Image"}, {"type": "OnScreenButton", "buttonName": "Speedup"}]}]}])"));
  world().system<Ui>();
  Input& in = world().system<Input>();

  in.queueTouch(0, TouchPhase::Began, {150, 150});
  in.queueTouch(1, TouchPhase::Began, {1180, 100});
  world().frame();
  EXPECT_TRUE(in.getButtonDown("Speedup"));
  in.queueTouch(0, TouchPhase::Moved, {175, 50});  // right 25, down 100: clamped to length 1
  world().frame();
  // The offset (25, -100) divided by the range 50 is (0.5, -2), of length about 2.062. Scaling to
  // length 1 keeps the direction: 0.5 / 2.062 = 0.2425 and -2 / 2.062 = -0.9701.
  EXPECT_NEAR(in.getAxis("Horizontalz"), 0.2425f, 1e-3);
  EXPECT_NEAR(in.getAxis("Verticalz"), -0.9701f, 1e-3);
  // Touch 1 did not move in this frame, yet the button stays held: each control follows its own
  // finger.
  EXPECT_TRUE(in.getButton("Speedup"));

  in.queueTouch(0, TouchPhase::Ended, {175, 50});
  in.queueTouch(1, TouchPhase::Ended, {1180, 100});
  world().frame();
  // Letting go recentres the stick in the same frame, and the exact 0 shows that no remainder of
  // the last offset is left.
  EXPECT_EQ(in.getAxis("Horizontalz"), 0.0f);
  EXPECT_TRUE(in.getButtonUp("Speedup"));
}

}  // namespace
}  // namespace platform
