#pragma once
// What the platform services put over the game: native test ads in the panels that registered
// them (media picture, icon, ad-choices mark, caption), visible test-ad banners, the full-screen test ad
// on top (with its close button), the system dialog and a playing movie. While any of them covers
// the point, it takes the pointer instead of the game.
#include <imgui.h>

#include "platform/math/vector2.h"
#include "platform/ui/rect.h"

namespace platform {

class World;
class UiRenderer;
class Services;

class OverlayRenderer {
 public:
  OverlayRenderer(World& world, UiRenderer& ui) : world_(world), ui_(ui) {}

  void draw(ImDrawList& list, int width, int height);
  // Screen pixels, origin top left.
  bool capturesPointer(Vector2 at) const;
  void pointerReleased(Vector2 at);

  // Layout, shared by drawing and pointers.
  Rect closeButton() const;
  Rect dialogPanel() const;
  Rect dialogOk() const;
  Rect dialogCancel() const;
  Rect bannerRect(int index) const;  // index into the banner list

 private:
  Services* services() const;
  void drawNativeCards(ImDrawList& list, Services& services);

  World& world_;
  UiRenderer& ui_;
  float width_ = 1280, height_ = 720, scale_ = 1;
};

}  // namespace platform
