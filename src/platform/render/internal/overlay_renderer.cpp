/*
 * Paints the service layers over the game and hands pointer releases to them. draw() stores the
 * screen size and a scale relative to a 1280 by 720 layout, and the rectangle helpers work from
 * those stored values, so hit tests match what was last drawn. Layers are painted from the bottom
 * up: native cards, banners, full-screen ad, movie, dialog. pointerReleased() asks the dialog
 * first, then the ad, then the banners, so that the upper layer wins.
 */
#include "platform/render/internal/overlay_renderer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/world.h"
#include "platform/render/internal/gl_texture_cache.h"
#include "platform/render/internal/ui_renderer.h"
#include "platform/services/services.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui.h"

namespace platform {

namespace {
constexpr ImU32 kAdYellow = IM_COL32(255, 214, 0, 255);
}

Services* OverlayRenderer::services() const { return world_.findSystem<Services>(); }

// At 1920 by 1080 the scale is 1.5, so the button is 96 pixels wide, with its left edge at 1800
// and its top at 24.
Rect OverlayRenderer::closeButton() const {
  float s = 64 * scale_;
  return {width_ - s - 16 * scale_, 16 * scale_, s, s};
}

Rect OverlayRenderer::dialogPanel() const {
  float w = 760 * scale_, h = 340 * scale_;
  return {(width_ - w) * 0.5f, (height_ - h) * 0.5f, w, h};
}

// Anchored to the panel's lower right corner. At scale 1 the panel starts at (260, 190), which
// puts this button at (770, 436).
Rect OverlayRenderer::dialogOk() const {
  Rect p = dialogPanel();
  float w = 220 * scale_, h = 70 * scale_;
  return {p.x + p.width - w - 30 * scale_, p.y + p.height - h - 24 * scale_, w, h};
}

Rect OverlayRenderer::dialogCancel() const {
  Rect ok = dialogOk();
  return {ok.x - ok.width - 24 * scale_, ok.y, ok.width, ok.height};
}

// The caller must make sure that Services exists and that the index is within the banner list;
// neither is checked here.
Rect OverlayRenderer::bannerRect(int index) const {
  const auto& banners = services()->testAds().banners();
  const auto& b = banners[static_cast<size_t>(index)];
  float w = b.width * scale_, h = b.height * scale_;
  // "y=<units>" (the Audience Network's layout position): the top edge at 0, else the bottom.
  bool top = b.placement.find("top") != std::string::npos ||
             (b.placement.rfind("y=", 0) == 0 && std::atof(b.placement.c_str() + 2) <= 0);
  bool left = b.placement.find("left") != std::string::npos;
  bool right = b.placement.find("right") != std::string::npos;
  // "y=0" puts the banner at the top and "y=200" at the bottom. If the placement names both sides,
  // left wins; if it names neither, the banner is centred.
  float x = left ? 0 : right ? width_ - w : (width_ - w) * 0.5f;
  return {x, top ? 0 : height_ - h, w, h};
}

void OverlayRenderer::draw(ImDrawList& list, int width, int height) {
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
  // The smaller ratio keeps the layout inside the screen in both directions: 1920 by 720 gives
  // min(1.5, 1) = 1.
  scale_ = std::min(width_ / 1280.0f, height_ / 720.0f);
  Services* sv = services();
  if (!sv) return;
  ImFont* font = ui_.fonts().regular;
  ImFont* bold = ui_.fonts().bold;
  TextPainter& text = ui_.painter();
  auto rectOf = [](const Rect& r) { return std::pair{ImVec2{r.x, r.y}, ImVec2{r.x + r.width, r.y + r.height}}; };

  drawNativeCards(list, *sv);

  const auto& banners = sv->testAds().banners();
  // Hidden banners are skipped but still counted, because bannerRect() takes an index into the
  // whole list.
  for (int i = 0; i < static_cast<int>(banners.size()); ++i) {
    if (!banners[static_cast<size_t>(i)].visible) continue;
    auto [a, b] = rectOf(bannerRect(i));
    list.AddRectFilled(a, b, IM_COL32(20, 20, 20, 235));
    list.AddRect(a, b, kAdYellow, 0, 0, 3);
    text.draw(list, bold, 26 * scale_, a, b, banners[static_cast<size_t>(i)].caption, TextAnchor::MiddleCenter,
              kAdYellow, false, false);
  }

  if (const auto* ad = sv->testAds().top()) {
    list.AddRectFilled({0, 0}, {width_, height_}, IM_COL32(16, 16, 24, 255));
    list.AddRect({8, 8}, {width_ - 8, height_ - 8}, kAdYellow, 0, 0, 6);
    text.draw(list, bold, 54 * scale_, {0, height_ * 0.30f}, {width_, height_ * 0.45f}, ad->caption,
              TextAnchor::MiddleCenter, kAdYellow, true, false);
    char line[96];
    // Elapsed time may run past the duration, so the remainder is held at zero rather than shown
    // as negative.
    double left = std::max(0.0, ad->duration - ad->elapsed);
    if (ad->completed) std::snprintf(line, sizeof line, "finished - close it with the X");
    else std::snprintf(line, sizeof line, "%.0f s left", left);
    text.draw(list, font, 30 * scale_, {0, height_ * 0.5f}, {width_, height_ * 0.6f}, line, TextAnchor::MiddleCenter,
              IM_COL32(230, 230, 230, 255), false, false);
    auto [a, b] = rectOf(closeButton());
    list.AddRectFilled(a, b, IM_COL32(230, 230, 230, 255), 8);
    text.draw(list, bold, 44 * scale_, a, b, "X", TextAnchor::MiddleCenter, IM_COL32(20, 20, 20, 255), false, false);
  }

  if (sv->moviePlayer().isPlaying()) {
    list.AddRectFilled({0, 0}, {width_, height_}, IM_COL32(0, 0, 0, 255));
    char line[160];
    std::snprintf(line, sizeof line, "%s  %.1f / %.1f s (touch to skip)", sv->moviePlayer().movie().c_str(),
                  sv->moviePlayer().elapsed(), sv->moviePlayer().length());
    text.draw(list, font, 28 * scale_, {0, 0}, {width_, height_}, line, TextAnchor::MiddleCenter,
              IM_COL32(200, 200, 200, 255), false, false);
  }

  if (const auto* d = sv->systemDialog().content()) {
    list.AddRectFilled({0, 0}, {width_, height_}, IM_COL32(0, 0, 0, 140));
    auto [a, b] = rectOf(dialogPanel());
    list.AddRectFilled(a, b, IM_COL32(250, 250, 250, 255), 10);
    float pad = 30 * scale_;
    text.draw(list, bold, 34 * scale_, {a.x + pad, a.y + pad}, {b.x - pad, a.y + pad + 44 * scale_}, d->title,
              TextAnchor::UpperLeft, IM_COL32(20, 20, 20, 255), false, false);
    // The message area ends 110 units above the panel's bottom. The buttons reach up 70 + 24 = 94
    // units, which leaves a gap of 16.
    text.draw(list, font, 26 * scale_, {a.x + pad, a.y + pad + 60 * scale_}, {b.x - pad, b.y - 110 * scale_},
              d->message, TextAnchor::UpperLeft, IM_COL32(50, 50, 50, 255), true, false);
    for (auto [r, caption] : {std::pair{dialogOk(), &d->okCaption}, std::pair{dialogCancel(), &d->cancelCaption}}) {
      auto [ba, bb] = rectOf(r);
      list.AddRectFilled(ba, bb, IM_COL32(0, 121, 107, 255), 6);
      text.draw(list, bold, 28 * scale_, ba, bb, *caption, TextAnchor::MiddleCenter, IM_COL32(255, 255, 255, 255),
                false, false);
    }
  }
}

// Cards are anchored to UI elements looked up by path on each draw, so they follow elements that
// move or get hidden. A card whose owner is not on screen is skipped whole.
void OverlayRenderer::drawNativeCards(ImDrawList& list, Services& sv) {
  Ui& ui = world_.system<Ui>();
  TextPainter& text = ui_.painter();
  // An element that is on screen: found, active, with a rectangle.
  auto shown = [&](const std::string& path, ImVec4& r) {
    GameObject* g = path.empty() ? nullptr : ui.resolve(path);
    // On success r holds the left, top, right and bottom edges in x, y, z and w, not a position
    // and a size.
    return g && g->activeInHierarchy() && ui_.screenRect(*g, r);
  };
  auto picture = [&](const std::shared_ptr<Texture>& texture, const ImVec4& r) {
    unsigned tex = ui_.textures().get(texture);
    if (!tex) return;
    list.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(tex)), {r.x, r.y}, {r.z, r.w}, {0, 0}, {1, 1});
  };
  for (const NativeAdCard& card : sv.testAds().nativeCards()) {
    ImVec4 panel;
    if (!shown(card.owner, panel)) continue;
    ImVec4 media, icon;
    if (shown(card.mediaView, media)) {
      picture(card.mediaPicture, media);
      // The strip takes at most a quarter of the picture: a view 100 pixels high gets 25, not 40,
      // at scale 1.
      float h = std::min(40 * scale_, (media.w - media.y) * 0.25f);
      list.AddRectFilled({media.x, media.w - h}, {media.z, media.w}, IM_COL32(16, 16, 24, 200));
      // The caption fits the media view's width (about 0.55 em a character).
      float size = std::min(h * 0.6f, (media.z - media.x) / (0.55f * static_cast<float>(card.caption.size())));
      // At scale 1 a 40-pixel strip allows a size of 24, but 20 characters in a view 220 pixels
      // wide limit it to 220 / 11 = 20.
      text.draw(list, ui_.fonts().bold, size, {media.x, media.w - h}, {media.z, media.w}, card.caption,
                TextAnchor::MiddleCenter, kAdYellow, false, false);
    }
    // Without the button as call-to-action the icon is registered in its place.
    const std::string& iconArea = !card.icon.empty() ? card.icon : card.callToActionArea;
    GameObject* iconElement = iconArea.empty() ? nullptr : ui.resolve(iconArea);
    bool isButton = iconElement && iconElement->getComponent<Selectable>();
    // An area that holds a Selectable is a real button, and the icon picture would cover it.
    if (!isButton && shown(iconArea, icon)) picture(card.iconPicture, icon);
    // The ad-choices mark in the element that was given the ad.
    ImVec4 m;
    if (!shown(card.adChoices, m)) continue;
    // The mark's height sets its proportions: the circle sits in a square of side s at the left
    // and the text starts after it.
    float s = m.w - m.y;
    list.AddRectFilled({m.x, m.y}, {m.z, m.w}, IM_COL32(250, 250, 250, 230), 4 * scale_);
    list.AddCircle({m.x + s * 0.5f, (m.y + m.w) * 0.5f}, s * 0.3f, IM_COL32(0, 121, 200, 255), 12, 2 * scale_);
    text.draw(list, ui_.fonts().regular, s * 0.55f, {m.x + s, m.y}, {m.z, m.w}, "AdChoices", TextAnchor::MiddleLeft,
              IM_COL32(40, 40, 40, 255), false, false);
  }
}

// Must claim the same points that pointerReleased() acts on, otherwise a press would reach both
// the game and an overlay.
bool OverlayRenderer::capturesPointer(Vector2 at) const {
  Services* sv = services();
  if (!sv) return false;
  // No position test, since the dialog's dimming and the ad both cover the whole screen.
  if (sv->systemDialog().isOpen() || sv->testAds().isShowing()) return true;
  const auto& banners = sv->testAds().banners();
  for (int i = 0; i < static_cast<int>(banners.size()); ++i)
    if (banners[static_cast<size_t>(i)].visible && bannerRect(i).contains(at)) return true;
  return false;
}

void OverlayRenderer::pointerReleased(Vector2 at) {
  Services* sv = services();
  if (!sv) return;
  if (sv->systemDialog().isOpen()) {
    if (dialogOk().contains(at)) sv->systemDialog().pressOk();
    else if (dialogCancel().contains(at)) sv->systemDialog().pressCancel();
    // Returns even when neither button was hit, so a release beside them does not fall through to
    // an ad below the dialog.
    return;
  }
  if (const auto* ad = sv->testAds().top()) {
    // The id is copied first, so that ad is not read again once close() or click() has run.
    int id = ad->id;
    if (closeButton().contains(at)) sv->testAds().close(id);
    else sv->testAds().click(id);
    return;
  }
  const auto& banners = sv->testAds().banners();
  for (int i = 0; i < static_cast<int>(banners.size()); ++i)
    if (banners[static_cast<size_t>(i)].visible && bannerRect(i).contains(at)) {
      sv->testAds().clickBanner(banners[static_cast<size_t>(i)].id);
      // Stops at the first hit: where banners overlap one gets the click, and the list is not
      // walked further after the call.
      return;
    }
}

}  // namespace platform
