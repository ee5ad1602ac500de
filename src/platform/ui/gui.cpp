/*
 * Records the GUI calls of each pass and decides which buttons are clicked in it. beforeGui resets
 * the recording, takes over the queued captions and looks for a released pointer; the button calls
 * then consume these clicks, and afterGui reports captions left over.
 */
#include "platform/ui/gui.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/screen.h"

namespace platform {

Gui::Gui(World& world) : WorldSystem(world) {
  items_.reserve(64);
  queued_.reserve(4);
  delivering_.reserve(4);
}

void Gui::beforeGui() {
  count_ = 0;
  // Swapping leaves queued_ free, so a caption queued during this pass waits for the next one.
  delivering_.swap(queued_);
  queued_.clear();
  delivered_.assign(delivering_.size(), false);

  // A pointer released in this frame clicks the button under it.
  pointerClick_ = false;
  if (Input* input = world().findSystem<Input>()) {
    Vector2 at;
    bool up = false;
    if (input->getMouseButtonUp(0)) {
      at = input->mousePosition();
      up = true;
    }
    // Touches are searched only if the mouse gave no release, and the first ended one wins, so a
    // pass has at most one pointer click.
    for (int i = 0; !up && i < input->touchCount(); ++i)
      if (input->getTouch(i).phase == TouchPhase::Ended) {
        at = input->getTouch(i).position;
        up = true;
      }
    if (up) {
      pointerClick_ = true;
      // Flips y from bottom-up input to top-down GUI coordinates: on a screen 720 high, y = 700
      // becomes 20.
      pointerAt_ = {at.x, static_cast<float>(world().system<Screen>().height()) - at.y};
    }
  }
}

void Gui::afterGui() {
  for (size_t i = 0; i < delivering_.size(); ++i)
    if (!delivered_[i]) world().log().warning("GUI button '" + delivering_[i] + "' was not drawn; click dropped");
  delivering_.clear();
  delivered_.clear();
}

GuiItem& Gui::record(GuiItemKind kind, Rect rect, std::string_view text, const GuiStyle& style) {
  // Items beyond count_ are leftovers of earlier passes; they are overwritten to reuse their text
  // storage, and the list grows only when all are taken.
  if (count_ == items_.size()) items_.emplace_back();
  GuiItem& item = items_[count_++];
  item.kind = kind;
  item.rect = rect;
  item.text.assign(text);
  item.style = style;
  return item;
}

void Gui::label(Rect rect, std::string_view text, const GuiStyle& style) {
  record(GuiItemKind::Label, rect, text, style);
}

void Gui::box(Rect rect, std::string_view text, const GuiStyle& style) { record(GuiItemKind::Box, rect, text, style); }

bool Gui::button(Rect rect, std::string_view caption, const GuiStyle& style) {
  record(GuiItemKind::Button, rect, caption, style);
  // Each queued entry clicks one button, so the same caption queued twice needs two matching
  // button calls.
  for (size_t i = 0; i < delivering_.size(); ++i)
    if (!delivered_[i] && delivering_[i] == caption) {
      delivered_[i] = true;
      return true;
    }
  if (pointerClick_ && rect.contains(pointerAt_)) {
    // Consumed here, so of overlapping buttons the first one drawn gets the click.
    pointerClick_ = false;
    return true;
  }
  return false;
}

void Gui::clickCaption(std::string_view caption) { queued_.emplace_back(caption); }

const GuiItem* Gui::findButton(std::string_view caption) const {
  for (const GuiItem& item : items())
    if (item.kind == GuiItemKind::Button && item.text == caption) return &item;
  return nullptr;
}

const GuiItem* Gui::findLabel(std::string_view text) const {
  for (const GuiItem& item : items())
    if (item.kind == GuiItemKind::Label && item.text == text) return &item;
  return nullptr;
}

}  // namespace platform
