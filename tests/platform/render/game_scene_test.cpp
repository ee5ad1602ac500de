// The game's own scenes in the window: every text the main menu and a level show is drawn where
// its element lies.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/render/window_front_end.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

using namespace platform;

namespace {

struct Region {
  std::string text;
  int x0, y0, x1, y1;  // screen pixels, origin top left
};

// The active, non-empty texts that lie on the screen, leaving out those in the colour of the
// picture they sit on (they cannot be told apart from it however they are drawn).
std::vector<Region> shownTexts(World& world) {
  std::vector<Region> out;
  float s = world.system<Ui>().scaleFactor();
  for (Text* t : world.findObjectsOfType<Text>()) {
    if (!t->enabled() || t->text.empty() || t->color.a < 0.5f) continue;
    auto* rt = t->getComponent<RectTransform>();
    if (!rt) continue;
    GameObject* parent = t->gameObject().parent();
    if (auto* under = parent ? parent->getComponent<Image>() : nullptr) {
      Color d = under->color - t->color;
      if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) < 0.3f) continue;
    }
    Rect r = rt->canvasRect();
    Region g{t->text, static_cast<int>(r.x * s), static_cast<int>(720 - (r.y + r.height) * s),
             static_cast<int>((r.x + r.width) * s), static_cast<int>(720 - r.y * s)};
    g.x0 = std::max(g.x0, 0), g.y0 = std::max(g.y0, 0), g.x1 = std::min(g.x1, 1280), g.y1 = std::min(g.y1, 720);
    if (g.x1 - g.x0 >= 8 && g.y1 - g.y0 >= 8) out.push_back(g);
  }
  return out;
}

// Glyphs make a region hold more than one colour.
int coloursIn(const Texture& t, const Region& r) {
  std::map<uint32_t, int> seen;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) {
      Rgba32 p = t.getPixel(x, y);
      seen[(p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3)]++;
    }
  return static_cast<int>(seen.size());
}

}  // namespace

TEST(GameScenes, MainMenuAndLevelTextsAreDrawn) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  struct Case {
    const char* scene;
    nlohmann::json prefs;
  } cases[] = {{"MainMenu", {{"RateUsPanelCheck", 1}}},
               {"Final", {{"CurrentLevel", 1}, {"LevelOpen", 1}, {"RateUsPanelCheck", 1}}}};
  for (const Case& c : cases) {
    WorldOptions o;
    o.assetsDir = std::string(TRANSPORTER_SOURCE_DIR) + "/assets";
    World world(o);
    for (auto& [k, v] : c.prefs.items()) world.prefs().setInt(k, v.get<int>());
    WindowOptions w;
    w.sound = false;
    w.vsync = false;
    std::unique_ptr<WindowFrontEnd> frontEnd;
    try {
      frontEnd = std::make_unique<WindowFrontEnd>(world, w);
    } catch (const WindowError& e) {
      GTEST_SKIP() << "no window: " << e.what();
    }
    ASSERT_TRUE(world.loadSceneNow(c.scene)) << c.scene;
    world.runFrames(30);
    Texture shot = frontEnd->readPixels();
    Region whole{"", 0, 0, 1280, 720};
    EXPECT_GT(coloursIn(shot, whole), 20) << c.scene << " is not blank";
    std::vector<Region> texts = shownTexts(world);
    EXPECT_FALSE(texts.empty()) << c.scene;
    for (const Region& r : texts) EXPECT_GE(coloursIn(shot, r), 2) << c.scene << ": '" << r.text << "'";
  }
}
