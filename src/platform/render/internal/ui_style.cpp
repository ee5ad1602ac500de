/*
 * Paints the UI's picture-free look from plain ImGui shapes and decides which look a caption calls
 * for. The lookup functions turn a caption into a colour role or an icon, and a control's name
 * into a caption; the paint functions take a screen rect and an alpha and append shapes to the
 * draw list. Nothing is kept between calls. Shapes cover those added before them, so each painter
 * works from back to front: shadow or backing first, outline or small details last.
 */
#include "platform/render/internal/ui_style.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {

ImU32 rgba(float r, float g, float b, float a) {
  auto c = [](float v) { return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(c(r), c(g), c(b), c(a));
}

// Compares without regard to case. The cast to unsigned char is required, since toupper() is
// undefined for negative values, which bytes of non-English text can have where char is signed.
bool same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool startsWith(std::string_view a, std::string_view prefix) {
  // The length test comes first, so a caption shorter than the prefix is refused.
  return a.size() >= prefix.size() && same(a.substr(0, prefix.size()), prefix);
}

template <size_t N>
bool any(std::string_view caption, const char* const (&words)[N]) {
  // The whole caption must match, not a part of it: "PLAY" is found, "PLAY AGAIN" is not.
  for (const char* w : words)
    if (same(caption, w)) return true;
  return false;
}

struct Palette {
  float r, g, b;
};

Palette paletteOf(ButtonRole role) {
  switch (role) {
    case ButtonRole::Go: return {0.22f, 0.72f, 0.25f};
    case ButtonRole::Stop: return {0.86f, 0.2f, 0.17f};
    case ButtonRole::Action: return {0.96f, 0.55f, 0.1f};
    case ButtonRole::Promo: return {0.55f, 0.32f, 0.78f};
    case ButtonRole::Neutral: break;
  }
  // Neutral leaves the switch and ends here, as would a role without a case of its own.
  return {0.18f, 0.48f, 0.86f};
}

// Corners take 28% of the shorter side, up to 18 pixels: a button 50 high gets 14, one 100 high
// gets 18.
float radiusFor(ImVec4 r) { return std::min(18.0f, std::min(r.z - r.x, r.w - r.y) * 0.28f); }

}  // namespace

ButtonRole buttonRole(std::string_view c) {
  static const char* const go[] = {"GO",     "START", "PLAY", "FLY",         "NEXT",   "OK",       "YES",
                                   "RESUME", "CLAIM", "OPEN", "ENTER TRUCK", "ACCEPT", "CONTINUE", "GAS"};
  static const char* const stop[] = {"BRAKE", "EXIT", "NO", "QUIT", "CANCEL", "REVERSE", "FRONT BRAKE", "REAR BRAKE"};
  static const char* const action[] = {"RESET",  "RESTART",    "UNFOLD", "SKIP",   "G",   "VIEW",
                                       "CAMERA", "TRUCK VIEW", "BOOST",  "ENGINE", "GEAR"};
  static const char* const promo[] = {"RATE",        "RATE NOW",     "MORE APPS", "MORE GAMES",
                                      "WATCH VIDEO", "DAILY REWARD", "FEEDBACK",  "MORE MISSIONS"};
  // The first matching list wins, so a word added to two lists takes the earlier role. Prefixes
  // cover captions with a changing tail: "FLOOR 3" and "ENGINE (E)" are both Action. An empty or
  // unknown caption is Neutral.
  if (any(c, go)) return ButtonRole::Go;
  if (any(c, stop)) return ButtonRole::Stop;
  if (any(c, action) || startsWith(c, "FLOOR") || startsWith(c, "ENGINE") || startsWith(c, "GEAR"))
    return ButtonRole::Action;
  if (any(c, promo)) return ButtonRole::Promo;
  return ButtonRole::Neutral;
}

// Needs the full caption, so "TRUCK VIEW" gets the Action colour but no camera.
ButtonIcon buttonIcon(std::string_view c) {
  if (same(c, "II")) return ButtonIcon::Pause;
  if (same(c, "CAMERA") || same(c, "VIEW")) return ButtonIcon::Camera;
  if (same(c, "RESET")) return ButtonIcon::Reset;
  return ButtonIcon::None;
}

// Unlike the caption tests, this one is exact in case. The returned text is a literal that lives
// as long as the program, so callers may keep a view of it; null means the name is unknown.
const char* controlCaption(std::string_view n) {
  struct Name {
    const char* key;
    const char* caption;
  };
  static const Name names[] = {{"EngineStart", "ENGINE (E)"},
                               {"Gear", "GEAR (G)"},
                               {"Brake", "BRAKE (B)"},
                               {"Gas", "GAS"},
                               {"BackGas", "REVERSE"},
                               {"FrontBrake", "FRONT BRAKE"},
                               {"BackBrake", "REAR BRAKE"},
                               {"LeftSteering", "LEFT"},
                               {"RightSteering", "RIGHT"},
                               {"ForceAccelerate", "BOOST"},
                               {"Accelerate", "GO"},
                               {"Speedup", "BOOST"},
                               {"Fire1", "FIRE"}};
  for (const Name& x : names)
    if (n == x.key) return x.caption;
  return nullptr;
}

void paintButton(ImDrawList& list, ImVec4 r, ButtonRole role, float alpha, bool pressed) {
  Palette p = paletteOf(role);
  paintButtonIn(list, r, p.r, p.g, p.b, alpha, pressed);
}

void paintButtonIn(ImDrawList& list, ImVec4 r, float red, float green, float blue, float alpha, bool pressed) {
  Palette p{red, green, blue};
  float rad = radiusFor(r);
  // Pressing moves the face down by 2 pixels without changing its height: it covers y to w - 4
  // when released and y + 2 to w - 2 when pressed. The rim showing below shrinks from 4 pixels to
  // 2, which gives the sense of depth.
  float sink = pressed ? 2.0f : 0.0f;
  ImVec2 a{r.x, r.y + sink}, b{r.z, r.w};
  list.AddRectFilled({r.x + 1, r.y + 4}, {r.z + 1, r.w + 4}, rgba(0, 0, 0, 0.28f * alpha), rad);  // drop shadow
  list.AddRectFilled(a, b, rgba(p.r * 0.62f, p.g * 0.62f, p.b * 0.62f, alpha), rad);              // rim
  list.AddRectFilled({a.x, a.y}, {b.x, b.y - 4 + sink}, rgba(p.r, p.g, p.b, alpha), rad);
  // The gloss ends just above the middle, and its inset of 3 pixels keeps it off the rounded edge.
  float mid = a.y + (b.y - a.y) * 0.48f;
  list.AddRectFilled({a.x + 3, a.y + 2}, {b.x - 3, mid}, rgba(1, 1, 1, 0.16f * alpha), rad * 0.8f,
                     ImDrawFlags_RoundCornersTop);  // gloss
  list.AddRect(a, {b.x, b.y - 4 + sink}, rgba(1, 1, 1, 0.35f * alpha), rad, 0, 1.5f);
}

void paintIcon(ImDrawList& list, ImVec4 r, ButtonIcon icon, float alpha) {
  // Raised by 2 pixels because the button's face ends 4 pixels above the rect's bottom.
  float cx = (r.x + r.z) * 0.5f, cy = (r.y + r.w) * 0.5f - 2;
  float s = std::min(r.z - r.x, r.w - r.y) * 0.32f;
  ImU32 white = rgba(1, 1, 1, alpha);
  switch (icon) {
    case ButtonIcon::Pause:
      list.AddRectFilled({cx - s * 0.7f, cy - s}, {cx - s * 0.2f, cy + s}, white, 2);
      list.AddRectFilled({cx + s * 0.2f, cy - s}, {cx + s * 0.7f, cy + s}, white, 2);
      break;
    case ButtonIcon::Camera: {
      // A small camera at the left of the caption.
      float x = r.x + (r.w - r.y) * 0.5f, h = s * 0.55f;
      list.AddRectFilled({x - h * 1.3f, cy - h}, {x + h * 1.3f, cy + h}, white, 3);
      list.AddRectFilled({x - h * 0.5f, cy - h * 1.45f}, {x + h * 0.5f, cy - h}, white, 1);
      list.AddCircleFilled({x, cy}, h * 0.62f, rgba(0.3f, 0.2f, 0.05f, alpha), 16);
      list.AddCircleFilled({x, cy}, h * 0.34f, white, 12);
      break;
    }
    case ButtonIcon::Reset: {
      float x = r.x + (r.w - r.y) * 0.5f, rad = s * 0.55f;
      // The arc leaves a gap of about 1.3 radians on the right. The arrowhead sits at its 0.6 end,
      // at the lower right since y grows downwards, and has a fixed size in pixels.
      list.PathArcTo({x, cy}, rad, 0.6f, 5.6f, 20);
      list.PathStroke(white, 0, 3.0f);
      ImVec2 tip{x + rad * std::cos(0.6f), cy + rad * std::sin(0.6f)};
      list.AddTriangleFilled({tip.x - 6, tip.y - 1}, {tip.x + 5, tip.y - 3}, {tip.x + 1, tip.y + 7}, white);
      break;
    }
    case ButtonIcon::None: break;
  }
}

void paintPanel(ImDrawList& list, ImVec4 r, float alpha, bool hud) {
  // The HUD form has tighter corners, a more transparent body and no coloured band, so more of the
  // scene shows through.
  float rad = std::min(hud ? 12.0f : 20.0f, std::min(r.z - r.x, r.w - r.y) * 0.3f);
  list.AddRectFilled({r.x + 2, r.y + 5}, {r.z + 2, r.w + 5}, rgba(0, 0, 0, 0.22f * alpha), rad);
  list.AddRectFilled({r.x, r.y}, {r.z, r.w}, rgba(0.07f, 0.11f, 0.19f, (hud ? 0.72f : 0.9f) * alpha), rad);
  if (!hud) {
    // The band is made from two shapes. An amber one, taller by the corner radius, gives the
    // rounded top, and the dark one then covers all but its upper strip. A panel 100 high keeps 5
    // pixels of amber; from 160 up it keeps 8.
    float band = std::min(8.0f, (r.w - r.y) * 0.05f);
    list.AddRectFilled({r.x, r.y}, {r.z, r.y + band + rad}, rgba(0.98f, 0.68f, 0.12f, alpha), rad,
                       ImDrawFlags_RoundCornersTop);
    list.AddRectFilled({r.x, r.y + band}, {r.z, r.y + band + rad}, rgba(0.07f, 0.11f, 0.19f, 0.95f * alpha));
  }
  list.AddRect({r.x, r.y}, {r.z, r.w}, rgba(1, 1, 1, 0.22f * alpha), rad, 0, 1.5f);
}

void paintLock(ImDrawList& list, ImVec4 r, float alpha) {
  // A padlock in the upper right corner of the element it covers, leaving the caption readable.
  float s = std::min(std::min(r.z - r.x, r.w - r.y) * 0.42f, 30.0f);
  float x1 = r.z - 4, x0 = x1 - s, y0 = r.y + 4 + s * 0.45f, y1 = y0 + s * 0.8f;
  // A dark veil over the whole element marks it as unavailable; the lock is painted on top.
  list.AddRectFilled({r.x, r.y}, {r.z, r.w}, rgba(0.05f, 0.07f, 0.12f, 0.45f * alpha), 10);
  float cx = (x0 + x1) * 0.5f;
  // From pi to two pi is the upper half circle, as y grows downwards. Its centre lies on the
  // body's top edge, so the body joins both ends of the shackle.
  list.PathArcTo({cx, y0}, s * 0.3f, 3.1416f, 6.2832f, 12);
  list.PathStroke(rgba(0.9f, 0.9f, 0.92f, alpha), 0, std::max(2.0f, s * 0.12f));
  list.AddRectFilled({x0, y0}, {x1, y1}, rgba(0.98f, 0.75f, 0.15f, alpha), 3);
  list.AddCircleFilled({cx, (y0 + y1) * 0.5f - 1}, s * 0.1f, rgba(0.3f, 0.2f, 0.05f, alpha), 8);
}

void paintStick(ImDrawList& list, ImVec4 r, float alpha) {
  float cx = (r.x + r.z) * 0.5f, cy = (r.y + r.w) * 0.5f;
  float rad = std::min(r.z - r.x, r.w - r.y) * 0.46f;
  list.AddCircleFilled({cx, cy}, rad, rgba(0.07f, 0.11f, 0.19f, 0.45f * alpha), 40);
  list.AddCircle({cx, cy}, rad, rgba(1, 1, 1, 0.55f * alpha), 40, 3);
  list.AddCircleFilled({cx, cy}, rad * 0.36f, rgba(1, 1, 1, 0.55f * alpha), 28);
  // One arrow for each quarter turn. (dx, dy) points outwards and (-dy, dx) runs across it, so the
  // same formula serves all four. Tips lie at 86% of the radius and bases at 70%, while the width
  // stays 16 pixels at any size.
  for (int i = 0; i < 4; ++i) {
    float a = 1.5708f * static_cast<float>(i);
    float dx = std::cos(a), dy = std::sin(a);
    ImVec2 tip{cx + dx * rad * 0.86f, cy + dy * rad * 0.86f};
    ImVec2 base{cx + dx * rad * 0.7f, cy + dy * rad * 0.7f};
    list.AddTriangleFilled(tip, {base.x - dy * 8, base.y + dx * 8}, {base.x + dy * 8, base.y - dx * 8},
                           rgba(1, 1, 1, 0.7f * alpha));
  }
}

void paintPad(ImDrawList& list, ImVec4 r, float alpha) {
  float rad = radiusFor(r);
  list.AddRectFilled({r.x, r.y}, {r.z, r.w}, rgba(0.07f, 0.11f, 0.19f, 0.45f * alpha), rad);
  list.AddRect({r.x, r.y}, {r.z, r.w}, rgba(1, 1, 1, 0.6f * alpha), rad, 0, 2.5f);
}

void paintBar(ImDrawList& list, ImVec4 r, float fraction, float alpha, ImVec4 fill) {
  float h = r.w - r.y, rad = h * 0.5f;
  list.AddRectFilled({r.x, r.y}, {r.z, r.w}, rgba(0.07f, 0.11f, 0.19f, 0.85f * alpha), rad);
  // Fractions outside 0..1 are clamped, so the fill cannot leave its track.
  float at = r.x + (r.z - r.x) * std::clamp(fraction, 0.0f, 1.0f);
  // Nearly empty bars show only the track. Otherwise the fill keeps 2 pixels from the track's
  // edges: in a bar 200 wide at 0.5 it runs from 2 to 98. Its right end is held at or beyond its
  // left end for very short fills.
  if (at > r.x + 2) {
    list.AddRectFilled({r.x + 2, r.y + 2}, {at - 2 > r.x + 2 ? at - 2 : r.x + 2, r.w - 2},
                       rgba(fill.x, fill.y, fill.z, alpha), rad - 2);
    list.AddRectFilled({r.x + 4, r.y + 3}, {std::max(r.x + 4, at - 4), r.y + h * 0.45f}, rgba(1, 1, 1, 0.22f * alpha),
                       rad - 3);
  }
  list.AddRect({r.x, r.y}, {r.z, r.w}, rgba(1, 1, 1, 0.5f * alpha), rad, 0, 2);
}

}  // namespace platform
