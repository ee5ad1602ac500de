#pragma once
// The retained UI of a World: canvas scaling, clicks by object or path (the scenario runner's
// `click`), the text an element shows (`expect_text`) and pointer hit testing, which turns the
// frame's touches and mouse presses into clicks and pointer events.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world_system.h"
#include "platform/math/vector2.h"

namespace platform {

class GameObject;
class Component;

enum class ClickResult {
  Clicked,          // the element's response ran
  CaptionQueued,    // an immediate-mode button with that caption gets the click in its next pass
  NotFound,         // no such object (nor such a caption)
  Inactive,         // the object is not active in the hierarchy
  Disabled,         // its Button (or other pressable element) is disabled
  NotInteractable,  // its element is not interactable
  NotPressable,     // the object has nothing that responds to a click
};
const char* describe(ClickResult result);

// Elements an outside SDK has taken over (the areas registered with a native ad): a click on one
// of them goes to the SDK instead of to the element's own response.
struct ClickInterceptor {
  std::function<bool(const GameObject&)> claims;
  std::function<void(GameObject&)> click;
};

class Ui final : public WorldSystem {
 public:
  static constexpr Vector2 kReferenceResolution{1280, 720};

  explicit Ui(World& world);
  int priority() const override { return -900; }  // after Input
  void beginFrame() override;

  // Canvas scaling: the reference canvas fitted to the screen, balancing width and height
  // (a 1280 x 720 screen has a scale of 1).
  float scaleFactor() const;
  Vector2 canvasSize() const;
  Vector2 screenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }

  // A click on an object's pressable element. Nothing runs unless the object is active and the
  // element enabled and interactable; the result says why not.
  ClickResult click(GameObject& object);
  ClickResult clickPath(std::string_view path);
  // A retained element by path, "#Tag" or "@Type"; otherwise an immediate-mode button drawn in
  // the last frame with exactly this caption.
  ClickResult press(std::string_view pathOrCaption);

  // "a/b/c" (from a scene root), "#Tag" (first active object with the tag), "@Type" (first
  // active object with a component of the type) or a plain object name. Paths find inactive
  // objects too.
  GameObject* resolve(std::string_view path) const;
  // The text an element shows: its Text, else the first active Text below it, else a
  // Dropdown's caption. None when there is no such object or it shows no text.
  std::optional<std::string> shownText(std::string_view path) const;

  // The topmost element under a point in canvas units that pointers hit (an active, enabled
  // Graphic with raycastTarget), or null.
  GameObject* hitTest(Vector2 canvasPoint) const;
  // A click at a screen point: the pressable element at or above the hit element.
  ClickResult clickAt(Vector2 screenPoint);

  // Replaces the interceptor (there is one: the ad networks' native ads); an empty one removes it.
  // A claimed element takes clicks while it is active and, if it is a button, interactable.
  void setClickInterceptor(ClickInterceptor interceptor) { interceptor_ = std::move(interceptor); }
  bool intercepted(const GameObject& object) const { return interceptor_.claims && interceptor_.claims(object); }

 private:
  struct Press {
    int pointerId;
    Ref<GameObject> target;  // the element that takes the click, may be none
    Ref<Component> handler;  // the PointerHandler component, may be none
    Vector2 pressPosition;
    Vector2 lastPosition;
  };
  GameObject* clickTarget(GameObject* hit) const;
  Component* pointerHandlerFor(GameObject* hit) const;
  void pointerDown(int id, Vector2 screen);
  void pointerMoved(int id, Vector2 screen);
  void pointerUp(int id, Vector2 screen);

  std::vector<Press> presses_;
  ClickInterceptor interceptor_;
  Vector2 lastMouse_;
};

}  // namespace platform
