#pragma once
// The immediate-mode UI recorder. Components call label / button / box from onGUI; each frame's
// calls are recorded (cleared before the frame's onGUI pass) for the window to draw and for
// tests to read. Rectangles are in screen pixels with the origin at the top left, y down.
//
// A button returns true in the pass that receives a click for it: a click queued by caption
// (clickCaption: the scenario runner, tests) is delivered in the next onGUI pass to the first
// button drawn with exactly that caption; a pointer released inside its rectangle clicks it too.
// A queued caption that no button of that pass carries is dropped with a log line.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world_system.h"
#include "platform/math/vector2.h"
#include "platform/ui/gui_style.h"
#include "platform/ui/rect.h"

namespace platform {

enum class GuiItemKind { Label, Button, Box };

struct GuiItem {
  GuiItemKind kind = GuiItemKind::Label;
  Rect rect;
  std::string text;
  GuiStyle style;
};

class Gui final : public WorldSystem {
 public:
  explicit Gui(World& world);

  void beforeGui() override;
  void afterGui() override;

  void label(Rect rect, std::string_view text, const GuiStyle& style = {});
  bool button(Rect rect, std::string_view caption, const GuiStyle& style = {});
  void box(Rect rect, std::string_view text = {}, const GuiStyle& style = {});

  void clickCaption(std::string_view caption);

  // What the last (or the current) onGUI pass drew, in call order.
  std::span<const GuiItem> items() const { return {items_.data(), count_}; }
  const GuiItem* findButton(std::string_view caption) const;
  const GuiItem* findLabel(std::string_view text) const;

 private:
  GuiItem& record(GuiItemKind kind, Rect rect, std::string_view text, const GuiStyle& style);

  std::vector<GuiItem> items_;  // reused from frame to frame
  size_t count_ = 0;
  std::vector<std::string> queued_;      // for the next pass
  std::vector<std::string> delivering_;  // in this pass
  std::vector<bool> delivered_;
  bool pointerClick_ = false;
  Vector2 pointerAt_;  // GUI coordinates
};

}  // namespace platform
