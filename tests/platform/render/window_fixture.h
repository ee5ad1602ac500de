#pragma once
// A temporary assets folder with one scene (camera, sun, a red cube, a canvas with a button
// captioned "PLAY" and a half-filled bar), a World on it and a real window. The video driver is
// X11 when a display is set, else the offscreen (EGL) driver; without either the test is skipped.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/temp_assets.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/media/texture.h"
#include "platform/render/window_front_end.h"

inline const char* kFixtureScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
   "components": [{"type": "Camera", "backgroundColor": [0.2, 0.3, 0.5]}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
  {"name": "Box", "position": [0, 1, 0], "rotation": [20, 40, 0], "scale": [2, 2, 2],
   "components": [{"type": "MeshRenderer", "primitive": "cube", "color": [0.9, 0.1, 0.1]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [40, 40], "sizeDelta": [400, 120]},
      {"type": "Image", "color": [0.1, 0.1, 0.1]}, {"type": "Button"}],
     "children": [{"name": "Caption", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Text", "text": "PLAY", "fontSize": 60, "alignment": 4, "color": [1, 1, 1],
        "raycastTarget": false}]}]},
    {"name": "Bar", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "anchoredPosition": [-40, -40], "sizeDelta": [400, 60]},
      {"type": "Image", "color": [0, 1, 0], "imageType": 3, "fillMethod": 0, "fillAmount": 0.5}]}
  ]}
]})";

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
    std::ofstream(dir_ / "build.json") << R"({"scenes": [{"name": "Fixture", "file": "scenes/fixture.scene.json"}]})";
    std::ofstream(dir_ / "scenes/fixture.scene.json") << kFixtureScene;
  }
  void TearDown() override {
    frontEnd_.reset();
    world_.reset();
  }

  // Opens the world and its window; false (the test skips) when no window can be opened.
  bool open(nlohmann::json settings = nlohmann::json::object()) {
    platform::WorldOptions o;
    o.assetsDir = dir_.string();
    o.settings = std::move(settings);
    world_ = std::make_unique<platform::World>(std::move(o));
    world_->log().capture();
    platform::WindowOptions w;
    w.sound = false;
    w.vsync = false;
    try {
      frontEnd_ = std::make_unique<platform::WindowFrontEnd>(*world_, w);
    } catch (const platform::WindowError& e) {
      skipped_ = e.what();
      return false;
    }
    return world_->loadSceneNow("Fixture");
  }

  // One frame (drawn), then what the window shows.
  platform::Texture frame() {
    world_->frame();
    platform::Texture t = frontEnd_->readPixels();
    frontEnd_->present();
    return t;
  }

  testsupport::TempAssets assets_{"render-test"};
  const std::filesystem::path& dir_ = assets_.dir();
  std::unique_ptr<platform::World> world_;
  std::unique_ptr<platform::WindowFrontEnd> frontEnd_;
  std::string skipped_;
};

#define OPEN_OR_SKIP(...)                                               \
  do {                                                                  \
    if (!open(__VA_ARGS__)) {                                           \
      if (!skipped_.empty()) GTEST_SKIP() << "no window: " << skipped_; \
      FAIL() << "the fixture scene did not load";                       \
    }                                                                   \
  } while (0)

// Pixels of a screen rectangle (origin top left) that are close to a colour.
inline int countNear(const platform::Texture& t, int x0, int y0, int x1, int y1, int r, int g, int b,
                     int tolerance = 40) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      platform::Rgba32 p = t.getPixel(x, y);
      if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance) ++n;
    }
  return n;
}
