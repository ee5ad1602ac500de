/*
 * Turns the scene's canvases into ImGui draw commands once a frame. draw() refreshes the scale and
 * screen height, gathers the root canvases, and walks their trees. It then adds the immediate-mode
 * items and finally the open drop-down list, so later layers cover earlier ones. In the walk an
 * image is first offered to drawStyled(), and falls back to drawImage() when that returns false.
 * Styled buttons and panels raise depth counters that decide how texts below them are coloured,
 * and drawTree() restores the counters on its way out. The pointer methods share the open list's
 * rectangle with the drawing code.
 */
#include "platform/render/internal/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/packages/minimap_controller.h"
#include "platform/render/internal/gl_texture_cache.h"
#include "platform/render/internal/ui_style.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/on_screen_button.h"
#include "platform/ui/on_screen_joystick.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace platform {

namespace {

constexpr float kDisabledTint = 0.78f;
constexpr float kDisabledAlpha = 0.5f;
constexpr int kRadialSegments = 48;

// ImGui carries a texture as an opaque handle. The GL name is widened to pointer size first, so
// the cast to a handle does not change its value.
ImTextureID textureId(unsigned name) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(name)); }

// Fading and dimming multiply together. Opaque white, dimmed, at alpha 1 gives 0.78 * 255 = 199
// for each colour channel and 128 for alpha.
ImU32 tinted(Color c, float alpha, bool dimmed) {
  float k = dimmed ? kDisabledTint : 1.0f;
  float a = c.a * alpha * (dimmed ? kDisabledAlpha : 1.0f);
  return toImColor(c.r * k, c.g * k, c.b * k, a);
}

// The caption of a button: the first text among its children.
const Text* captionOf(const GameObject& g) {
  // Only direct children are searched, and inactive children and disabled texts are passed over.
  // The text returned may still be empty, which drawStyled() treats like having no caption.
  for (const auto& ch : g.children())
    if (ch->activeSelf())
      if (const Text* t = ch->getComponent<Text>(); t && t->enabled()) return t;
  return nullptr;
}

// Alpha plays no part here. White counts as "no colour chosen": such images take the house
// colours, while tinted ones keep their own.
bool nearlyWhite(const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }

// A match anywhere in the name is enough, but only in these two spellings: "PadLock2" matches,
// "LOCK" does not.
bool containsLock(std::string_view name) {
  return name.find("Lock") != std::string_view::npos || name.find("lock") != std::string_view::npos;
}

// Sliders and drop-downs with graphics below them are drawn through those children, so their
// default look is used only when this returns false.
bool hasChildGraphics(const GameObject& g) {
  for (const auto& ch : g.children())
    if (ch->activeSelf() && ch->getComponentInChildren<Graphic>()) return true;
  return false;
}

// The point where a ray from the centre at `angle` (radians, 0 up, clockwise) leaves the rect.
ImVec2 edgePoint(ImVec4 r, float angle) {
  // The ray stops at whichever side it meets first. For a rect 200 wide and 100 high at 45
  // degrees, the side is 141 away and the top 70.7, so the point lies 50 right of and 50 above the
  // centre. The 1e9 stands for a side the ray runs parallel to and avoids a division by zero.
  float cx = (r.x + r.z) * 0.5f, cy = (r.y + r.w) * 0.5f;
  float hw = (r.z - r.x) * 0.5f, hh = (r.w - r.y) * 0.5f;
  float dx = std::sin(angle), dy = -std::cos(angle);
  float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
  float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
  float t = std::min(tx, ty);
  return {cx + dx * t, cy + dy * t};
}

}  // namespace

// Channels outside 0..1 are clamped before packing, because an overflowing byte would spill into
// its neighbour. Adding 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 toImColor(float r, float g, float b, float a) {
  auto c = [](float v) { return static_cast<ImU32>(mathf::clamp01(v) * 255.0f + 0.5f); };
  return IM_COL32(c(r), c(g), c(b), c(a));
}

UiRenderer::UiRenderer(World& world, GlTextureCache& textures, UiFonts fonts)
    : world_(world), textures_(textures), fonts_(fonts) {
  // clear() keeps the capacity, so frames with up to 32 root canvases need no allocation for this
  // list.
  canvases_.reserve(32);
}

// Canvas rects count y upwards from the bottom, the screen downwards from the top, so the rect's
// upper edge becomes the smaller y. With scale 2 and height 720, {10, 20, 100, 50} becomes x 20 to
// 220 and y 580 to 680.
ImVec4 UiRenderer::toScreen(const Rect& r) const {
  float s = screen_.scale;
  return {r.x * s, screen_.height - (r.y + r.height) * s, (r.x + r.width) * s, screen_.height - r.y * s};
}

// The conversion uses the scale and height stored by the latest draw() or openDropdownAt(). When
// false is returned, out is left untouched.
bool UiRenderer::screenRect(const GameObject& element, ImVec4& out) const {
  RectTransform* rt = element.getComponent<RectTransform>();
  if (!rt) return false;
  out = toScreen(rt->canvasRect());
  return true;
}

void UiRenderer::draw(ImDrawList& list, int width, int height) {
  // This must come before any drawing, since toScreen() and the font sizes read it.
  screen_ = {world_.system<Ui>().scaleFactor(), static_cast<float>(height)};
  (void)width;
  // The list holds plain pointers, so it is rebuilt each frame rather than kept while the scene
  // changes.
  canvases_.clear();
  world_.forEachObject([this](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    for (const auto& c : g.components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && !canvas->destroyed()) {
        // Only root canvases: nested ones draw as part of their parent's tree.
        if (!g.parent() || !g.parent()->getComponentInParent<Canvas>()) canvases_.push_back(canvas);
        // The first usable canvas settles the object, so its tree cannot be entered in the list
        // twice.
        return;
      }
  });
  // In sorting order, keeping the scene order among equals (an insertion sort: std::stable_sort
  // would take a buffer from the heap every frame).
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t k = i; k > 0 && canvases_[k]->sortingOrder < canvases_[k - 1]->sortingOrder; --k)
      std::swap(canvases_[k], canvases_[k - 1]);
  // The walk starts from a clean state; a caption hidden in the previous frame must not stay
  // hidden when its button has changed.
  hiddenText_ = nullptr;
  buttonDepth_ = darkDepth_ = 0;
  for (Canvas* c : canvases_) drawTree(list, c->gameObject(), 1.0f);
  drawImmediate(list);
  drawDropdownList(list);
}

// Returns true once the element is fully painted, and the caller then skips drawImage(). The order
// of the tests matters: fill bars, then sticks, then buttons, then locks, and plain panels last,
// because a white image could pass several of them.
bool UiRenderer::drawStyled(ImDrawList& list, GameObject& g, const Image& image, ImVec4 r, float alpha, bool dimmed) {
  if (!image.sprite && image.type == ImageType::Filled && r.z - r.x > 2.5f * (r.w - r.y)) {
    // A fill bar without a picture (the parking bar): a rounded track that fills from the left.
    const Color& c = image.color;
    // A white bar is shown green; any other colour is kept. Its alpha is passed separately, so the
    // fill itself is opaque here.
    ImVec4 fill = nearlyWhite(c) ? ImVec4{0.25f, 0.78f, 0.3f, 1} : ImVec4{c.r, c.g, c.b, 1};
    paintBar(list, r, image.drawnFraction(), alpha * (dimmed ? kDisabledAlpha : 1.0f) * c.a, fill);
    return true;
  }
  // Pictures and partial fills have a look of their own. Faint images (alpha under 0.3) also stay
  // plain, so a barely visible overlay does not become a solid plate.
  if (image.sprite || image.type == ImageType::Filled || image.color.a < 0.3f) return false;
  float a = alpha * (dimmed ? kDisabledAlpha : 1.0f) * std::min(1.0f, image.color.a);
  const Selectable* selectable = g.getComponent<Selectable>();
  const OnScreenButton* pad = g.getComponent<OnScreenButton>();
  if (const OnScreenJoystick* stick = g.getComponent<OnScreenJoystick>()) {
    paintStick(list, r, a);
    // What the stick moves: across, then up and down, above the ring.
    float size = std::clamp((r.w - r.y) * 0.085f, 12.0f, 24.0f);
    // The labels share a strip just above the stick. For a stick 200 pixels high the size is 17,
    // so the strip runs from 27.2 to 2 pixels above the rect. The slash takes a gap 0.8 of the
    // size wide in the middle, and the two axis names are aligned towards it from either side.
    ImVec2 at{r.x, r.y - size * 1.6f}, end{r.z, r.y - 2};
    painter_.draw(list, fonts_.bold, size, at, {(r.x + r.z) * 0.5f - size * 0.4f, end.y}, stick->horizontalAxis,
                  TextAnchor::MiddleRight, toImColor(1, 1, 1, a), false, false);
    painter_.draw(list, fonts_.bold, size, {(r.x + r.z) * 0.5f - size * 0.4f, at.y},
                  {(r.x + r.z) * 0.5f + size * 0.4f, end.y}, "/", TextAnchor::MiddleCenter, toImColor(1, 1, 1, a),
                  false, false);
    painter_.draw(list, fonts_.bold, size, {(r.x + r.z) * 0.5f + size * 0.4f, at.y}, end, stick->verticalAxis,
                  TextAnchor::MiddleLeft, toImColor(1, 1, 1, a), false, false);
    return true;
  }
  if (selectable || pad) {
    const Text* caption = captionOf(g);
    std::string_view text = caption ? std::string_view(caption->text) : std::string_view();
    const char* named = nullptr;
    // With no written caption, the pad's button name is looked up first and the object's name
    // second. If neither is known the text stays empty, and a white button gets the neutral
    // colour.
    if (text.empty()) {
      named = controlCaption(pad ? std::string_view(pad->buttonName) : std::string_view());
      if (!named) named = controlCaption(g.name());
      if (named) text = named;
    }
    if (pad && !selectable && !nearlyWhite(image.color)) return false;  // the pads' own translucent look
    // White buttons are coloured by what their caption says, tinted ones by their own colour.
    if (nearlyWhite(image.color)) paintButton(list, r, buttonRole(text), a, false);
    else paintButtonIn(list, r, image.color.r, image.color.g, image.color.b, a, false);
    ButtonIcon icon = buttonIcon(text);
    paintIcon(list, r, icon, a);
    // The child text is drawn later by drawTree(), which skips the one remembered here. Without
    // this the caption would appear on top of the icon. A null caption is harmless, as it equals
    // no text.
    if (icon != ButtonIcon::None) hiddenText_ = caption;
    // The caption: ours for a control that has none, and beside the icon for those with one.
    float left = icon == ButtonIcon::Camera || icon == ButtonIcon::Reset ? (r.w - r.y) * 0.85f : 0.0f;
    // A written caption without an icon is left to its child text. Next to a camera or reset icon
    // it is drawn here, to the right of the icon. A pause button leaves left at 0, so its "II" is
    // replaced by the icon alone.
    if (named || (left > 0 && caption)) {
      float size = caption && !named ? static_cast<float>(caption->fontSize) * screen_.scale
                                     : std::clamp((r.w - r.y) * 0.3f, 12.0f, 26.0f * screen_.scale + 4.0f);
      // The box ends 4 pixels early because the button's face stops there, above its rim; the
      // caption is centred on the face.
      painter_.draw(list, fonts_.bold, size, {r.x + left, r.y}, {r.z, r.w - 4}, text, TextAnchor::MiddleCenter,
                    toImColor(1, 1, 1, a), true, false);
    }
    return true;
  }
  // Controls have returned by now, so a button with "Lock" in its name still looks like a button.
  if (containsLock(g.name())) {
    paintLock(list, r, a);
    return true;
  }
  // Sizes are compared in canvas units times the scale, so the choice does not depend on the
  // resolution. A dark image must exceed 300 by 150 units to count as a panel; a white one may
  // have any size.
  float w = r.z - r.x, h = r.w - r.y;
  const Color& c = image.color;
  bool darkPanel =
      0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 0.25f && w > 300 * screen_.scale && h > 150 * screen_.scale;
  if (!nearlyWhite(c) && !darkPanel) return false;
  // Small panels get the lighter HUD look. At scale 1 the limit is 67200 square pixels: 400 by 160
  // (64000) is HUD, 600 by 400 is a full panel.
  paintPanel(list, r, a, w * h < 420.0f * 160.0f * screen_.scale * screen_.scale);
  return true;
}

void UiRenderer::drawTree(ImDrawList& list, GameObject& g, float alpha) {
  // An inactive object hides its whole subtree, since the children are reached only through it.
  if (!g.activeInHierarchy()) return;
  RectTransform* rt = g.getComponent<RectTransform>();
  // Remembered so that siblings drawn after this subtree do not inherit its button or panel state.
  int buttonDepth = buttonDepth_, darkDepth = darkDepth_;
  if (rt) {
    ImVec4 r = toScreen(rt->canvasRect());
    bool dimmed = false;
    // Found before painting, as a Selectable may come after the graphic in the component list. It
    // dims this object's own components; the children work out their own state.
    for (const auto& c : g.components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->destroyed() && !s->interactable) dimmed = true;
    for (const auto& c : g.components()) {
      Component* comp = c.get();
      if (comp->destroyed() || !comp->enabled()) continue;
      if (auto* image = dynamic_cast<Image*>(comp)) {
        // With a painter set, the map takes the picture's place. Without one, the image is drawn
        // as usual.
        if (auto* map = g.getComponent<MinimapController>(); map && minimap_) {
          minimap_(list, *map, r);
          continue;
        }
        if (drawStyled(list, g, *image, r, alpha, dimmed)) {
          // Children and later components of this object see the raised counter. A stick, bar,
          // lock or panel counts as a dark background; a control counts as a button.
          bool button = g.getComponent<Selectable>() || g.getComponent<OnScreenButton>();
          if (button) ++buttonDepth_;
          else ++darkDepth_;
          continue;
        }
        drawImage(list, *image, r, tinted(image->color, alpha, dimmed));
        // A sliced panel sprite (the framed dialogs) is a panel: its texts read as on one.
        if (image->sprite && image->type == ImageType::Sliced && !g.getComponent<Selectable>()) ++darkDepth_;
      } else if (auto* raw = dynamic_cast<RawImage*>(comp)) {
        if (auto* map = g.getComponent<MinimapController>(); map && minimap_) {
          minimap_(list, *map, r);
          continue;
        }
        unsigned tex = textures_.get(raw->texture);
        ImU32 col = tinted(raw->color, alpha, dimmed);
        if (tex) {
          // uvRect counts v from the bottom, the draw call from the top. The rect {0, 0, 1, 0.25},
          // the lowest quarter, becomes v 0.75 to 1.
          const Rect& uv = raw->uvRect;
          list.AddImage(textureId(tex), {r.x, r.y}, {r.z, r.w}, {uv.x, 1 - (uv.y + uv.height)},
                        {uv.x + uv.width, 1 - uv.y}, col);
        } else {
          list.AddRectFilled({r.x, r.y}, {r.z, r.w}, col);
        }
      } else if (auto* text = dynamic_cast<Text*>(comp)) {
        if (text == hiddenText_) continue;
        Color tc = text->color;
        bool dark = 0.299f * tc.r + 0.587f * tc.g + 0.114f * tc.b < 0.5f;
        // On a button every caption turns white. On a panel only dark texts do, so coloured light
        // texts keep their colour. The text's alpha is kept in both cases.
        if (buttonDepth_ > 0 || (darkDepth_ > 0 && dark)) tc = {1, 1, 1, tc.a};
        // Captions of plates sit in their middle unless the scene placed them; free texts over the
        // 3D view get a soft shadow so that they read on the sky and on the ground alike.
        bool centred = buttonDepth_ > 0 && text->alignment == TextAnchor::UpperLeft;
        if (buttonDepth_ == 0 && darkDepth_ == 0 && Camera::shown(world_)) {
          // Dark texts get a light shadow and light texts a dark one. It is drawn first and one
          // pixel off, so the text itself lies over it.
          ImU32 shade = dark ? toImColor(1, 1, 1, 0.55f * alpha) : toImColor(0, 0, 0, 0.55f * alpha);
          drawText(list, *text, {r.x + 1, r.y + 1, r.z + 1, r.w + 1}, shade, false, false);
        }
        drawText(list, *text, r, tinted(tc, alpha, dimmed), buttonDepth_ > 0, centred);
      } else if (auto* slider = dynamic_cast<Slider*>(comp); slider && !hasChildGraphics(g) && !slider->interactable) {
        // A slider the player cannot move is shown as a progress bar without a knob.
        paintBar(list, r, slider->normalizedValue(), alpha);
      } else if (auto* slider = dynamic_cast<Slider*>(comp); slider && !hasChildGraphics(g)) {
        // The track takes 40% of the height and the knob's radius equals the track's thickness. At
        // 40 pixels high, half is 8 and the radius 16. The minimum of 3 keeps thin sliders
        // visible.
        float mid = (r.y + r.w) * 0.5f, half = std::max(3.0f, (r.w - r.y) * 0.2f);
        float at = r.x + (r.z - r.x) * slider->normalizedValue();
        list.AddRectFilled({r.x, mid - half}, {r.z, mid + half}, tinted({0.25f, 0.25f, 0.25f, 0.9f}, alpha, dimmed),
                           half);
        list.AddRectFilled({r.x, mid - half}, {at, mid + half}, tinted({0.3f, 0.7f, 1.0f, 1}, alpha, dimmed), half);
        list.AddCircleFilled({at, mid}, half * 2.0f, tinted(Color::white(), alpha, dimmed));
      } else if (auto* dropdown = dynamic_cast<Dropdown*>(comp); dropdown && !hasChildGraphics(g)) {
        // A value outside the option list shows an empty caption instead of reading past the end.
        int chosen = dropdown->value;
        std::string_view caption = chosen >= 0 && chosen < static_cast<int>(dropdown->options.size())
                                       ? std::string_view(dropdown->options[static_cast<size_t>(chosen)])
                                       : std::string_view();
        float size = (r.w - r.y) * 0.5f;
        // On its plate (see drawStyled) the caption and the arrow are white.
        Color ink = buttonDepth_ > 0 ? Color::white() : Color::black();
        // The right 1.5 sizes are kept free for the arrow, which spans 0.45 to 1.15 sizes from the
        // right edge.
        painter_.draw(list, fonts_.regular, size, {r.x + size * 0.4f, r.y}, {r.z - size * 1.5f, r.w}, caption,
                      TextAnchor::MiddleLeft, tinted(ink, alpha, dimmed), false, false);
        float cx = r.z - size * 0.8f, cy = (r.y + r.w) * 0.5f;
        list.AddTriangleFilled({cx - size * 0.35f, cy - size * 0.2f}, {cx + size * 0.35f, cy - size * 0.2f},
                               {cx, cy + size * 0.25f}, tinted(ink, alpha, dimmed));
      }
    }
  }
  // Children come after the object's own components and so are painted over them.
  for (size_t i = 0; i < g.children().size(); ++i) drawTree(list, *g.children()[i], alpha);
  buttonDepth_ = buttonDepth;
  darkDepth_ = darkDepth;
}

void UiRenderer::drawImage(ImDrawList& list, const Image& image, ImVec4 r, ImU32 color) {
  unsigned tex = image.sprite ? textures_.get(image.sprite->texture()) : 0;
  ImVec2 uv0{0, 0}, uv1{1, 1};
  if (image.sprite) {
    Vector2 a = image.sprite->uvMin(), b = image.sprite->uvMax();
    uv0 = {a.x, a.y};
    uv1 = {b.x, b.y};
    // The rect shrinks to the sprite's shape and stays centred. A square sprite in a 200 by 100
    // rect becomes 100 wide and moves 50 to the right; in a 100 by 200 rect it becomes 100 high
    // and moves 50 down.
    if (image.preserveAspect) {
      SpriteRect sr = image.sprite->rect();
      float want = sr.height > 0 ? sr.width / sr.height : 1;
      float w = r.z - r.x, h = r.w - r.y;
      if (h > 0 && w / h > want) {
        float nw = h * want;
        r.x += (w - nw) * 0.5f;
        r.z = r.x + nw;
      } else if (want > 0) {
        float nh = w / want;
        r.y += (h - nh) * 0.5f;
        r.w = r.y + nh;
      }
    }
  }
  float f = image.drawnFraction();
  if (f <= 0) return;
  // A full fill skips this block and is drawn like an ordinary image.
  if (image.type == ImageType::Filled && f < 1) {
    if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
      bool horizontal = image.fillMethod == FillMethod::Horizontal;
      bool fromEnd = image.fillOrigin == 1;  // right, or top
      if (horizontal) {
        // The rect and its texture range are cut by the same fraction, so the picture is cropped,
        // not squeezed. For x 100 to 300 filled to 0.25, the left origin keeps 100 to 150 with u 0
        // to 0.25, and the right origin keeps 250 to 300 with u 0.75 to 1.
        float cut = fromEnd ? r.z - (r.z - r.x) * f : r.x + (r.z - r.x) * f;
        float ucut = fromEnd ? uv1.x - (uv1.x - uv0.x) * f : uv0.x + (uv1.x - uv0.x) * f;
        if (fromEnd) {
          r.x = cut;
          uv0.x = ucut;
        } else {
          r.z = cut;
          uv1.x = ucut;
        }
      } else {
        // Screen y grows downwards: the bottom origin keeps the lower part.
        float cut = fromEnd ? r.y + (r.w - r.y) * f : r.w - (r.w - r.y) * f;
        float vcut = fromEnd ? uv0.y + (uv1.y - uv0.y) * f : uv1.y - (uv1.y - uv0.y) * f;
        if (fromEnd) {
          r.w = cut;
          uv1.y = vcut;
        } else {
          r.y = cut;
          uv0.y = vcut;
        }
      }
    } else {
      // Radial fills: a fan from the centre, starting at the origin side (bottom, right, top, left).
      const float origins[4] = {mathf::pi, mathf::pi * 0.5f, 0, mathf::pi * 1.5f};
      // The double remainder keeps the index in 0..3 for negative origins too: -1 becomes 3.
      float start = origins[((image.fillOrigin % 4) + 4) % 4];
      float sweep = 2 * mathf::pi * f * (image.fillClockwise ? 1.0f : -1.0f);
      ImVec2 c{(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f};
      // Maps a screen point to the texture linearly over the whole rect, so the visible wedge
      // shows the same part of the picture as the full image would. The small minimum prevents
      // division by zero in an empty rect.
      auto uvAt = [&](ImVec2 p) {
        float tx = (p.x - r.x) / std::max(1e-6f, r.z - r.x), ty = (p.y - r.y) / std::max(1e-6f, r.w - r.y);
        return ImVec2{uv0.x + (uv1.x - uv0.x) * tx, uv0.y + (uv1.y - uv0.y) * ty};
      };
      // The step stays near 7.5 degrees whatever the fill: a quarter uses 12 segments, and a tiny
      // fill still gets one.
      int segments = std::max(1, static_cast<int>(kRadialSegments * f));
      ImVec2 prev = edgePoint(r, start);
      for (int i = 1; i <= segments; ++i) {
        ImVec2 next = edgePoint(r, start + sweep * static_cast<float>(i) / segments);
        // The textured call takes four corners; repeating the last one makes the quad a triangle.
        if (tex)
          list.AddImageQuad(textureId(tex), c, prev, next, next, uvAt(c), uvAt(prev), uvAt(next), uvAt(next), color);
        else list.AddTriangleFilled(c, prev, next, color);
        prev = next;
      }
      return;
    }
  }
  if (tex && image.type == ImageType::Sliced && !image.sprite->border().empty()) {
    drawSliced(list, tex, *image.sprite, r, color);
    return;
  }
  if (tex) list.AddImage(textureId(tex), {r.x, r.y}, {r.z, r.w}, uv0, uv1, color);
  else list.AddRectFilled({r.x, r.y}, {r.z, r.w}, color);
}

void UiRenderer::drawSliced(ImDrawList& list, unsigned texture, const Sprite& sprite, ImVec4 r, ImU32 color) {
  const SpriteBorder b = sprite.border();
  const SpriteRect sr = sprite.rect();
  const float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
  // Border pixels on the screen: a sprite pixel is a canvas unit at 100 pixels per unit, scaled
  // with the canvas; borders wider than the rect shrink together so that they meet.
  float k = screen_.scale * 100.0f / sprite.pixelsPerUnit();
  const float w = r.z - r.x, h = r.w - r.y;
  // One factor serves both axes, so corners keep their proportions. Borders of 20 and 20 at factor
  // 1 in a rect 30 wide give 0.75, which is 15 pixels each. The height may then only lower the
  // factor further.
  if ((b.left + b.right) * k > w && b.left + b.right > 0) k = w / (b.left + b.right);
  if ((b.top + b.bottom) * k > h && b.top + b.bottom > 0) k = std::min(k, h / (b.top + b.bottom));
  // Columns and rows on the screen (y down) and in the texture (v down from the top row).
  const float xs[4] = {r.x, r.x + b.left * k, r.z - b.right * k, r.z};
  const float ys[4] = {r.y, r.y + b.top * k, r.w - b.bottom * k, r.w};
  const float us[4] = {sr.x / tw, (sr.x + b.left) / tw, (sr.x + sr.width - b.right) / tw, (sr.x + sr.width) / tw};
  const float vs[4] = {sr.y / th, (sr.y + b.top) / th, (sr.y + sr.height - b.bottom) / th, (sr.y + sr.height) / th};
  // One texture change for the nine parts (each AddImage would switch to the texture and back).
  list.PushTextureID(textureId(texture));
  // PrimRectUV() writes into space reserved beforehand and does not check it. The counts must
  // match the loop: nine quads of six indices and four vertices.
  list.PrimReserve(9 * 6, 9 * 4);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // A part squeezed to nothing still takes its reserved place.
      list.PrimRectUV({xs[col], ys[row]}, {std::max(xs[col], xs[col + 1]), std::max(ys[row], ys[row + 1])},
                      {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color);
    }
  }
  list.PopTextureID();
}

// Italic has no font here: BoldAndItalic is drawn bold and other styles regular. Font sizes are in
// canvas units and grow with the screen scale.
void UiRenderer::drawText(ImDrawList& list, const Text& text, ImVec4 r, ImU32 color, bool bold, bool centred) {
  ImFont* font = bold || text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic
                     ? fonts_.bold
                     : fonts_.regular;
  painter_.draw(list, font, static_cast<float>(text.fontSize) * screen_.scale, {r.x, r.y}, {r.z, r.w}, text.text,
                centred ? TextAnchor::MiddleCenter : text.alignment, color, true, text.richText);
}

void UiRenderer::drawImmediate(ImDrawList& list) {
  Gui* gui = world_.findSystem<Gui>();
  if (!gui) return;
  for (const GuiItem& item : gui->items()) {
    // These rects are taken as screen pixels from the top left, with no flip or canvas scale,
    // unlike those of the canvas elements.
    ImVec2 a{item.rect.x, item.rect.y}, b{item.rect.x + item.rect.width, item.rect.y + item.rect.height};
    float size = item.style.fontSize > 0 ? static_cast<float>(item.style.fontSize) : 16.0f;
    const Color& tc = item.style.textColor;
    ImU32 textColor = toImColor(tc.r, tc.g, tc.b, tc.a);
    switch (item.kind) {
      case GuiItemKind::Label:
        painter_.draw(list, fonts_.regular, size, a, b, item.text, item.style.alignment, textColor, item.style.wordWrap,
                      true);
        break;
      case GuiItemKind::Button:
        paintButton(list, {a.x, a.y, b.x, b.y}, buttonRole(item.text), 1.0f, false);
        painter_.draw(list, fonts_.bold, size, a, {b.x, b.y - 4}, item.text, TextAnchor::MiddleCenter,
                      IM_COL32(255, 255, 255, 255), false, true);
        break;
      case GuiItemKind::Box:
        paintPanel(list, {a.x, a.y, b.x, b.y}, 1.0f, true);
        painter_.draw(list, fonts_.regular, size, a, b, item.text, TextAnchor::UpperCenter, textColor, false, true);
        break;
    }
  }
}

// Options hang below the closed control, each as high as the control. For one at y 50 to 90,
// option 2 covers 170 to 210. Drawing and hit testing both use this, so a release picks the option
// seen under the pointer.
Rect UiRenderer::optionRect(int index) const {
  float h = dropdownRect_.w - dropdownRect_.y;
  return {dropdownRect_.x, dropdownRect_.w + h * static_cast<float>(index), dropdownRect_.z - dropdownRect_.x, h};
}

void UiRenderer::drawDropdownList(ImDrawList& list) {
  Dropdown* d = openDropdown_.get();
  if (!d) return;
  // A control that stops being interactable while its list is open loses the list at the next
  // draw.
  if (!d->isInteractable()) {
    openDropdown_ = nullptr;
    return;
  }
  for (int i = 0; i < static_cast<int>(d->options.size()); ++i) {
    Rect o = optionRect(i);
    ImVec2 a{o.x, o.y}, b{o.x + o.width, o.y + o.height};
    list.AddRectFilled(a, b, i == d->value ? IM_COL32(200, 220, 255, 255) : IM_COL32(245, 245, 245, 255));
    list.AddRect(a, b, IM_COL32(120, 120, 120, 255));
    float size = o.height * 0.5f;
    painter_.draw(list, fonts_.regular, size, {a.x + size * 0.4f, a.y}, b, d->options[static_cast<size_t>(i)],
                  TextAnchor::MiddleLeft, IM_COL32(0, 0, 0, 255), false, false);
  }
}

// The position is ignored: an open list claims pointers everywhere, so that a release outside it
// can close it.
bool UiRenderer::capturesPointer(Vector2) const { return static_cast<bool>(openDropdown_); }

void UiRenderer::pointerReleased(Vector2 at) {
  Dropdown* d = openDropdown_.get();
  // Cleared before the options are tested, so the list closes whether or not one was hit.
  openDropdown_ = nullptr;
  if (!d) return;
  for (int i = 0; i < static_cast<int>(d->options.size()); ++i)
    if (optionRect(i).contains(at)) {
      d->setValue(i);
      return;
    }
}

void UiRenderer::openDropdownAt(Vector2 at) {
  Ui& ui = world_.system<Ui>();
  // A click can arrive after the window or scale has changed but before the next draw(), so the
  // values toScreen() needs are refreshed here.
  screen_.scale = ui.scaleFactor();
  screen_.height = static_cast<float>(world_.system<platform::Screen>().height());
  Vector2 screenPoint{at.x, screen_.height - at.y};
  // The hit may land on a child such as a label, so the search climbs to the nearest drop-down.
  // That one decides: if it is disabled or has no options, no ancestor is tried.
  for (GameObject* g = ui.hitTest(ui.screenToCanvas(screenPoint)); g; g = g->parent()) {
    if (auto* d = g->getComponent<Dropdown>()) {
      if (!d->isInteractable() || d->options.empty()) return;
      if (auto* rt = g->getComponent<RectTransform>()) {
        openDropdown_ = d;
        // The rectangle is stored at opening time, so the list stays where it opened even if the
        // control moves.
        dropdownRect_ = toScreen(rt->canvasRect());
      }
      return;
    }
  }
}

}  // namespace platform
