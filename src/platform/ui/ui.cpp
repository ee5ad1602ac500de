/*
 * Turns pointer input and named requests into clicks and pointer events on scene elements.
 * beginFrame reads the frame's touches and mouse; a press is hit-tested and stored in presses_
 * with its click target and pointer handler, moves go to that stored handler, and the release
 * removes the record and clicks if it ends over the same target. Clicks by path or screen point
 * reach the same click method, which checks the element's state before an interceptor or the
 * element itself responds. Hit testing works in canvas units, while handlers get screen pixels.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphic.h"
#include "platform/ui/gui.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace platform {

const char* describe(ClickResult result) {
  switch (result) {
    case ClickResult::Clicked: return "clicked";
    case ClickResult::CaptionQueued: return "queued for the immediate-mode button";
    case ClickResult::NotFound: return "no such object or button";
    case ClickResult::Inactive: return "the object is inactive";
    case ClickResult::Disabled: return "the button is disabled";
    case ClickResult::NotInteractable: return "the button is not interactable";
    case ClickResult::NotPressable: return "the object has no button";
  }
  return "?";
}

Ui::Ui(World& world) : WorldSystem(world) {
  presses_.reserve(10);
  // The screen is made now: made lazily from beginFrame, it would join the world's systems while
  // the frame walks their list.
  world.system<Screen>();
}

float Ui::scaleFactor() const {
  const Screen& screen = world().system<Screen>();
  // A 2400 x 1080 screen gives 1.875 and 1.5, so the scale is 1.5 and the canvas becomes 1600 x
  // 720. A 1024 x 768 screen gives 0.8 and a canvas of 1280 x 960.
  double w = screen.width() / static_cast<double>(kReferenceResolution.x);
  double h = screen.height() / static_cast<double>(kReferenceResolution.y);
  // The whole reference canvas fits in the screen: the side that is shorter than the
  // reference's proportions matches, and the other one gains room (so that elements anchored
  // anywhere on the reference stay on screen at every aspect ratio).
  return static_cast<float>(std::min(w, h));
}

Vector2 Ui::canvasSize() const {
  const Screen& screen = world().system<Screen>();
  float s = scaleFactor();
  return {screen.width() / s, screen.height() / s};
}

ClickResult Ui::click(GameObject& object) {
  if (!object.activeInHierarchy()) return ClickResult::Inactive;
  auto all = object.getComponents<Selectable>();
  // One disabled or non-interactable element refuses the click for the whole object, before any
  // response has run.
  for (Selectable* s : all) {
    if (!s->enabled()) return ClickResult::Disabled;
    if (!s->interactable) return ClickResult::NotInteractable;
  }
  // Asked after the state checks, so a disabled button is not passed on, but before the empty
  // check, so a claimed object without a Selectable still counts as clicked.
  if (intercepted(object)) {
    if (interceptor_.click) interceptor_.click(object);
    return ClickResult::Clicked;
  }
  if (all.empty()) return ClickResult::NotPressable;
  // A response may destroy the object, which would leave the remaining pointers in the list
  // dangling, so the reference is tested before each one.
  Ref<GameObject> alive(object);
  for (Selectable* s : all) {
    if (!alive) break;
    s->performClick();
  }
  return ClickResult::Clicked;
}

GameObject* Ui::resolve(std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path.front() == '#') return world().findWithTag(path.substr(1));
  if (path.front() == '@') {
    Component* c = world().findComponentByTypeName(path.substr(1));
    return c ? &c->gameObject() : nullptr;
  }
  if (GameObject* g = world().find(path, true)) return g;
  return nullptr;
}

ClickResult Ui::clickPath(std::string_view path) {
  GameObject* g = resolve(path);
  return g ? click(*g) : ClickResult::NotFound;
}

ClickResult Ui::press(std::string_view pathOrCaption) {
  // An object that resolves wins over a button with the same caption, even when its click is then
  // refused.
  if (GameObject* g = resolve(pathOrCaption)) return click(*g);
  Gui& gui = world().system<Gui>();
  if (gui.findButton(pathOrCaption)) {
    gui.clickCaption(pathOrCaption);
    return ClickResult::CaptionQueued;
  }
  return ClickResult::NotFound;
}

std::optional<std::string> Ui::shownText(std::string_view path) const {
  GameObject* g = resolve(path);
  if (!g) return std::nullopt;
  // The object's own Text is returned even when inactive; only Texts found below it must be
  // active.
  if (Text* t = g->getComponent<Text>()) return t->text;
  for (Text* t : g->getComponentsInChildren<Text>())
    if (t->isActiveAndEnabled()) return t->text;
  if (Dropdown* d = g->getComponent<Dropdown>()) return d->captionText();
  return std::nullopt;
}

GameObject* Ui::hitTest(Vector2 canvasPoint) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  world().forEachObject([&](GameObject& g) {
    if (!g.activeInHierarchy()) return;
    Graphic* graphic = g.getComponent<Graphic>();
    if (!graphic || !graphic->isActiveAndEnabled() || !graphic->raycastTarget) return;
    RectTransform* rt = g.getComponent<RectTransform>();
    if (!rt) return;
    Canvas* canvas = rt->canvas();
    // Without a Canvas there is no sorting order to compare, so the element cannot be hit.
    if (!canvas || !rt->canvasRect().contains(canvasPoint)) return;
    // Later in the hierarchy draws on top; a higher sorting order above everything lower.
    if (!best || canvas->sortingOrder >= bestOrder) {
      // Equal orders go to the later object: with orders 0, 5, 3, 5 the last one wins. The first
      // hit is taken whatever its order, so a negative one can win too.
      best = &g;
      bestOrder = canvas->sortingOrder;
    }
  });
  return best;
}

GameObject* Ui::clickTarget(GameObject* hit) const {
  // Climbing from the hit graphic lets a label inside a button press the button.
  for (GameObject* g = hit; g; g = g->parent())
    if (g->getComponent<Selectable>() || intercepted(*g)) return g;
  return nullptr;
}

// The nearest active handler wins, found apart from the click target, so one press can serve two
// different objects. The casts elsewhere rely on this test.
Component* Ui::pointerHandlerFor(GameObject* hit) const {
  for (GameObject* g = hit; g; g = g->parent())
    for (auto& c : g->components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

ClickResult Ui::clickAt(Vector2 screenPoint) {
  GameObject* target = clickTarget(hitTest(screenToCanvas(screenPoint)));
  return target ? click(*target) : ClickResult::NotFound;
}

void Ui::pointerDown(int id, Vector2 screen) {
  GameObject* hit = hitTest(screenToCanvas(screen));
  // A press over nothing leaves no record, so its later moves and release are ignored.
  if (!hit) return;
  Press p{id, Ref<GameObject>(clickTarget(hit)), Ref<Component>(pointerHandlerFor(hit)), screen, screen};
  if (Component* h = p.handler.get()) dynamic_cast<PointerHandler*>(h)->onPointerDown({id, screen, {}, screen});
  presses_.push_back(std::move(p));
}

void Ui::pointerMoved(int id, Vector2 screen) {
  for (auto& p : presses_) {
    if (p.pointerId != id || p.lastPosition == screen) continue;
    Vector2 delta = screen - p.lastPosition;
    // Stored before the handler runs, so the next delta starts here: from (100, 50) to (110, 45)
    // gives (10, -5).
    p.lastPosition = screen;
    if (Component* h = p.handler.get()) dynamic_cast<PointerHandler*>(h)->onDrag({id, screen, delta, p.pressPosition});
  }
}

void Ui::pointerUp(int id, Vector2 screen) {
  for (size_t i = 0; i < presses_.size(); ++i) {
    if (presses_[i].pointerId != id) continue;
    // The record is taken out before any callback runs, so code called from here no longer finds
    // this press in the list.
    Press p = std::move(presses_[i]);
    presses_.erase(presses_.begin() + static_cast<long>(i));
    if (Component* h = p.handler.get())
      dynamic_cast<PointerHandler*>(h)->onPointerUp({id, screen, screen - p.lastPosition, p.pressPosition});
    // A click: released over the element it went down on.
    GameObject* target = p.target.get();
    // The handler has run by now and may have moved or destroyed things, hence the fresh hit test
    // and the null check. Comparing click targets lets a press on a button's label and a release
    // on its background count as a click.
    if (target && clickTarget(hitTest(screenToCanvas(screen))) == target) click(*target);
    return;
  }
}

void Ui::beginFrame() {
  Input* input = world().findSystem<Input>();
  if (!input) return;
  for (int i = 0; i < input->touchCount(); ++i) {
    const Touch& t = input->getTouch(i);
    switch (t.phase) {
      case TouchPhase::Began: pointerDown(t.fingerId, t.position); break;
      case TouchPhase::Moved: pointerMoved(t.fingerId, t.position); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: pointerUp(t.fingerId, t.position); break;
      case TouchPhase::Stationary: break;
    }
  }
  Vector2 mouse = input->mousePosition();
  // The frame of the press sends no drag. Press is handled before release, so both in one frame
  // still make a click.
  if (input->getMouseButtonDown(0)) pointerDown(-1, mouse);
  else if (input->getMouseButton(0) && mouse != lastMouse_) pointerMoved(-1, mouse);
  if (input->getMouseButtonUp(0)) pointerUp(-1, mouse);
  lastMouse_ = mouse;
}

}  // namespace platform
