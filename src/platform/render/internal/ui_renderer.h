#pragma once
// Draws the retained UI (canvases in sorting order, each element tree depth first: images with
// sprites and fill amounts, raw images, texts, the default look of sliders and drop-downs that
// have no pictures of their own, dimmed elements that are not interactable) and the
// immediate-mode labels, buttons and boxes of the frame. Also owns an open drop-down list.
#include <functional>
#include <vector>

#include <imgui.h>

#include "platform/core/object.h"
#include "platform/math/vector2.h"
#include "platform/render/internal/text_painter.h"
#include "platform/render/internal/ui_fonts.h"
#include "platform/ui/rect.h"

namespace platform {

class World;
class GameObject;
class Canvas;
class Dropdown;
class GlTextureCache;
class Image;
class Sprite;
class Text;
class MinimapController;

class UiRenderer {
 public:
  UiRenderer(World& world, GlTextureCache& textures, UiFonts fonts);

  void draw(ImDrawList& list, int width, int height);

  // Pointers (screen pixels, origin top left). While a drop-down list is open it takes the
  // pointer: a release on an option chooses it, anywhere else closes the list.
  bool capturesPointer(Vector2 at) const;
  void pointerReleased(Vector2 at);
  // A click that reached a drop-down element (by the UI's hit test) opens its list.
  void openDropdownAt(Vector2 at);
  bool dropdownOpen() const { return static_cast<bool>(openDropdown_); }

  // Draws a minimap element in place of its picture (set by the front end, which owns the scene
  // renderer that draws the map).
  using MinimapPainter = std::function<void(ImDrawList&, const MinimapController&, ImVec4)>;
  void setMinimapPainter(MinimapPainter painter) { minimap_ = std::move(painter); }

  const UiFonts& fonts() const { return fonts_; }
  GlTextureCache& textures() { return textures_; }
  // A UI element's rectangle on screen (x0, y0, x1, y1; origin top left), as last drawn; false
  // when the element has no rectangle.
  bool screenRect(const GameObject& element, ImVec4& out) const;
  TextPainter& painter() { return painter_; }

 private:
  struct Screen {
    float scale;
    float height;
  };
  ImVec4 toScreen(const Rect& canvasRect) const;  // x0, y0, x1, y1
  void drawTree(ImDrawList& list, GameObject& g, float alpha);
  void drawImage(ImDrawList& list, const Image& image, ImVec4 r, ImU32 color);
  // A sprite with a border drawn in nine parts: corners kept, edges and centre stretched.
  void drawSliced(ImDrawList& list, unsigned texture, const Sprite& sprite, ImVec4 r, ImU32 color);
  void drawText(ImDrawList& list, const Text& text, ImVec4 r, ImU32 color, bool bold = false, bool centred = false);
  // The game's look for an element without a picture (a button, a panel, a lock mark, a
  // stick); false when the element keeps its plain look.
  bool drawStyled(ImDrawList& list, GameObject& g, const Image& image, ImVec4 r, float alpha, bool dimmed);
  void drawImmediate(ImDrawList& list);
  void drawDropdownList(ImDrawList& list);
  Rect optionRect(int index) const;  // screen pixels

  World& world_;
  GlTextureCache& textures_;
  UiFonts fonts_;
  TextPainter painter_;
  Screen screen_{1, 720};
  std::vector<Canvas*> canvases_;
  Ref<Dropdown> openDropdown_;
  MinimapPainter minimap_;
  const Text* hiddenText_ = nullptr;  // a caption an icon stands for
  int buttonDepth_ = 0;               // inside a styled button: white bold texts
  int darkDepth_ = 0;                 // inside a dark panel: dark texts turn white
  ImVec4 dropdownRect_{};
};

ImU32 toImColor(float r, float g, float b, float a);

}  // namespace platform
