/*
 * Turns raw key, button, touch and axis input into the per-frame state the game reads. Input
 * arriving between frames waits in pending_, which beginFrame replays once the old edges are
 * cleared and the keyboard axes have yet to move; while frameOpen_ is set, the same events are
 * applied directly. Keyboard state lives in arrays indexed by key code, while named axes and
 * buttons combine it with a virtual source kept in their own entry. Configuration entries are
 * linked by index, -1 meaning that a name has no keys behind it.
 */
#include "platform/input/input.h"

#include <cmath>
#include <filesystem>

#include "platform/core/world.h"

namespace platform {

// Matches just the two spellings listed for each phase, so "BEGAN" is refused. On false, `out`
// keeps its old value; `name` must not be null.
bool touchPhaseFromName(const char* name, TouchPhase& out) {
  static constexpr struct {
    const char* lower;
    const char* upper;
    TouchPhase phase;
  } kPhases[] = {{"began", "Began", TouchPhase::Began},
                 {"moved", "Moved", TouchPhase::Moved},
                 {"stationary", "Stationary", TouchPhase::Stationary},
                 {"ended", "Ended", TouchPhase::Ended},
                 {"canceled", "Canceled", TouchPhase::Canceled}};
  for (auto& p : kPhases)
    if (std::string_view(name) == p.lower || std::string_view(name) == p.upper) {
      out = p.phase;
      return true;
    }
  return false;
}

Input::Input(World& world) : WorldSystem(world) {
  platform_ = world.platform();
  mobile_ = platform_ == "android";
  pending_.reserve(32);
  active_.reserve(10);
  std::string path = world.assetPath("input.json");
  std::error_code ec;
  // The error_code overload keeps a failed lookup from throwing; such a path counts as absent, and
  // the axes and buttons stay empty.
  if (std::filesystem::exists(path, ec)) {
    try {
      // load throws before configure is entered, so a bad file cannot leave a half-applied
      // configuration.
      configure(InputConfig::load(path));
    } catch (const InputConfigError& e) {
      world.log().error(e.what());
    }
  }
}

// Rebuilds the axis list but keeps the button list in place. Keyboard axis values restart at 0,
// even for a name found in both configurations.
void Input::configure(InputConfig config) {
  config_ = std::move(config);
  // Virtual values set so far survive a new configuration.
  std::vector<AxisState> axes;
  for (size_t i = 0; i < config_.axes.size(); ++i) {
    AxisState a;
    a.name = config_.axes[i].name;
    a.config = static_cast<int>(i);
    axes.push_back(std::move(a));
  }
  for (auto& old : axes_) {
    AxisState* match = nullptr;
    for (auto& a : axes)
      if (a.name == old.name) match = &a;
    // An axis missing from the new configuration stays on as virtual only if it was ever set
    // virtually; otherwise it is dropped and its name becomes unknown again.
    if (!match && old.hasVirtual) {
      old.config = -1;
      old.value = old.raw = 0;
      axes.push_back(std::move(old));
    } else if (match) {
      match->virtualValue = old.virtualValue;
      match->hasVirtual = old.hasVirtual;
    }
  }
  axes_ = std::move(axes);
  // Buttons are unlinked, not erased, because queued events refer to them by position in buttons_.
  // The loop below then links the configured names again, adding new ones at the end.
  for (auto& b : buttons_) b.config = -1;
  for (size_t i = 0; i < config_.buttons.size(); ++i) button(config_.buttons[i].name).config = static_cast<int>(i);
}

// Other button numbers map to None, which setKey refuses to store, so they read as not pressed.
KeyCode Input::mouseKey(int button) {
  if (button < 0 || button > 2) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

Input::AxisState* Input::findAxis(std::string_view name) {
  for (auto& a : axes_)
    if (a.name == name) return &a;
  return nullptr;
}

Input::ButtonState* Input::findButton(std::string_view name) {
  for (auto& b : buttons_)
    if (b.name == name) return &b;
  return nullptr;
}

// The reference holds only until buttons_ grows again, as adding a button may move the whole
// vector.
Input::ButtonState& Input::button(std::string_view name) {
  if (auto* b = findButton(name)) return *b;
  ButtonState b;
  b.name = std::string(name);
  buttons_.push_back(std::move(b));
  return buttons_.back();
}

bool Input::keysHeld(const std::vector<KeyCode>& keys) const {
  for (KeyCode k : keys)
    if (getKey(k)) return true;
  return false;
}
bool Input::keysDown(const std::vector<KeyCode>& keys) const {
  for (KeyCode k : keys)
    if (getKeyDown(k)) return true;
  return false;
}
bool Input::keysUp(const std::vector<KeyCode>& keys) const {
  for (KeyCode k : keys)
    if (getKeyUp(k)) return true;
  return false;
}

// Held by either source: the virtual press or one of the configured keys. A button without keys
// depends on the virtual press alone.
bool Input::buttonHeld(const ButtonState& b) const {
  if (b.virtualSource.held) return true;
  return b.config >= 0 && keysHeld(config_.buttons[b.config].keys);
}

void Input::beginFrame() {
  frameOpen_ = true;
  for (int i = 0; i < kKeyCodeCount; ++i) down_[i] = up_[i] = false;
  for (auto& b : buttons_) {
    // Must be sampled before the queued events are replayed: getButtonDown uses it to tell a fresh
    // press from a second key on a button that was already held.
    b.heldAtFrameStart = buttonHeld(b);
    b.virtualSource.down = b.virtualSource.up = false;
  }

  // Touches: ended ones go, the rest stand still until an event moves them.
  size_t kept = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    ActiveTouch& t = active_[i];
    // A touch that was seen ended in the last frame is dropped here, so an end is visible for one
    // frame. Survivors are moved forward in place, which keeps them in the order they began.
    if (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled) continue;
    t.touch.deltaPosition = {};
    if (t.endNextFrame) {
      // Second half of a tap that began and lifted in one frame: the stored end phase now shows,
      // and the touch goes at the next beginFrame.
      t.touch.phase = t.endPhase;
      t.endNextFrame = false;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
    active_[kept++] = t;
  }
  active_.resize(kept);

  // Replayed in arrival order, after the edges were cleared. A queued press and release of one key
  // therefore sets both its down and up edge in this frame.
  for (const Event& e : pending_) apply(e);
  pending_.clear();

  // Keyboard axes.
  double dt = world().time().unscaledDeltaTime();
  for (auto& a : axes_) {
    if (a.config < 0) continue;
    const InputAxisConfig& c = config_.axes[a.config];
    // Both directions held cancel out to 0, and the axis then falls back by gravity.
    float target = (keysHeld(c.positive) ? 1.0f : 0.0f) - (keysHeld(c.negative) ? 1.0f : 0.0f);
    if (c.invert) target = -target;
    a.raw = target;
    if (target != 0) {
      // With sensitivity 3 and a 1/60 s frame the step is 0.05: reversing from 0.5 toward -1 gives
      // 0.45 without snap, and -0.05 with it.
      if (c.snap && a.value * target < 0) a.value = 0;
      a.value = mathf::moveTowards(a.value, target, static_cast<float>(c.sensitivity * dt));
    } else {
      a.value = mathf::moveTowards(a.value, 0, static_cast<float>(c.gravity * dt));
    }
  }
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case Event::Key: {
      int i = e.index;
      // Only a change of state makes an edge, so repeated downs from a held key do not raise down_
      // again.
      if (e.down && !held_[i]) held_[i] = down_[i] = true;
      if (!e.down && held_[i]) {
        held_[i] = false;
        up_[i] = true;
      }
      break;
    }
    case Event::Button: buttons_[e.index].virtualSource.apply(e.down); break;
    case Event::TouchEvent: applyTouch(e); break;
  }
}

void Input::applyTouch(const Event& e) {
  ActiveTouch* found = nullptr;
  for (auto& t : active_)
    if (t.touch.fingerId == e.index) found = &t;
  if (e.phase == TouchPhase::Began) {
    if (!found) {
      // Began on a finger still listed reuses its slot and clears a waiting end, so the earlier
      // lift cannot close the new touch.
      active_.push_back({});
      found = &active_.back();
    }
    found->touch = Touch{e.index, e.position, {}, TouchPhase::Began};
    found->endNextFrame = false;
    return;
  }
  if (!found) return;  // a move or end of a finger that never began
  Touch& t = found->touch;
  // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10. A lift can
  // also carry a last movement.
  t.deltaPosition = t.deltaPosition + (e.position - t.position);
  t.position = e.position;
  if (e.phase == TouchPhase::Moved) {
    // A touch that moves in its first frame still reads as Began, or the game would miss its
    // start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
    // A finger that began and lifted within one frame is seen beginning in this frame and
    // ending in the next, so that nobody misses the tap.
    if (t.phase == TouchPhase::Began) {
      found->endNextFrame = true;
      found->endPhase = e.phase;
    } else {
      t.phase = e.phase;
    }
  }
}

void Input::setKey(KeyCode key, bool down) {
  // Neither value stands for a real key; refusing them here keeps the None slot false and Count
  // from being used as an index into the key arrays.
  if (key == KeyCode::None || key == KeyCode::Count) return;
  Event e{Event::Key, index(key), down, TouchPhase::Began, {}};
  if (frameOpen_) apply(e);
  else pending_.push_back(e);
}

bool Input::setKey(std::string_view keyName, bool down) {
  auto code = keyCodeFromName(keyName);
  if (!code || *code == KeyCode::None) return false;
  setKey(*code, down);
  return true;
}

// Takes effect at once, even between frames, since an axis has no edges to line up with a frame.
void Input::setVirtualAxis(std::string_view name, float value) {
  AxisState* a = findAxis(name);
  if (!a) {
    AxisState s;
    s.name = std::string(name);
    axes_.push_back(std::move(s));
    a = &axes_.back();
  }
  a->virtualValue = value;
  a->hasVirtual = true;
}

void Input::clearVirtualAxis(std::string_view name) {
  // hasVirtual stays set, so the name remains known and survives a later configure.
  if (AxisState* a = findAxis(name)) a->virtualValue = 0;
}

void Input::setVirtualButton(std::string_view name, bool down) {
  ButtonState& b = button(name);
  // The event stores an index, not a pointer, because buttons_ may grow before the event is
  // applied.
  Event e{Event::Button, static_cast<int>(&b - buttons_.data()), down, TouchPhase::Began, {}};
  if (frameOpen_) apply(e);
  else pending_.push_back(e);
}

void Input::queueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  // Stationary is not an input: beginFrame derives it for touches that no event has changed.
  if (phase == TouchPhase::Stationary) return;
  Event e{Event::TouchEvent, fingerId, false, phase, position};
  if (frameOpen_) applyTouch(e);
  else pending_.push_back(e);
}

bool Input::anyKey() const {
  for (int i = 1; i < kKeyCodeCount; ++i)
    if (held_[i]) return true;
  return false;
}

bool Input::anyKeyDown() const {
  for (int i = 1; i < kKeyCodeCount; ++i)
    if (down_[i]) return true;
  return false;
}

// Axes and buttons share the warned list, so a name asked for as both is logged once.
void Input::notSetUp(std::string_view kind, std::string_view name) {
  for (auto& w : warned_)
    if (w == name) return;
  warned_.emplace_back(name);
  world().log().warning(std::string(kind) + " '" + std::string(name) + "' is not set up");
}

float Input::getAxis(std::string_view name) {
  AxisState* a = findAxis(name);
  if (!a) {
    notSetUp("Input axis", name);
    return 0;
  }
  float dead = a->config >= 0 ? config_.axes[a->config].dead : 0.0f;
  float keys = std::fabs(a->value) < dead ? 0.0f : a->value;
  // The dead zone applies to the keyboard part alone. With dead 0.1, a keyboard value of 0.05
  // counts as 0 and a virtual 0.02 is still returned. On equal magnitudes the keyboard wins.
  return std::fabs(a->virtualValue) > std::fabs(keys) ? a->virtualValue : keys;
}

float Input::getAxisRaw(std::string_view name) {
  AxisState* a = findAxis(name);
  if (!a) {
    notSetUp("Input axis", name);
    return 0;
  }
  return std::fabs(a->virtualValue) > std::fabs(a->raw) ? a->virtualValue : a->raw;
}

bool Input::getButton(std::string_view name) {
  ButtonState* b = findButton(name);
  if (!b) {
    notSetUp("Input button", name);
    return false;
  }
  return buttonHeld(*b);
}

bool Input::getButtonDown(std::string_view name) {
  ButtonState* b = findButton(name);
  if (!b) {
    notSetUp("Input button", name);
    return false;
  }
  bool down = b->virtualSource.down || (b->config >= 0 && keysDown(config_.buttons[b->config].keys));
  // With two keys on one button, pressing the second while the first is held is no new press.
  return down && !b->heldAtFrameStart;
}

bool Input::getButtonUp(std::string_view name) {
  ButtonState* b = findButton(name);
  if (!b) {
    notSetUp("Input button", name);
    return false;
  }
  bool up = b->virtualSource.up || (b->config >= 0 && keysUp(config_.buttons[b->config].keys));
  // Likewise, letting go of one key is no release while another key or the virtual press still
  // holds the button.
  return up && !buttonHeld(*b);
}

// The reference points into the live touch list, so it should not be kept past the frame.
const Touch& Input::getTouch(int index) const {
  static const Touch none;
  if (index < 0 || index >= touchCount()) return none;
  return active_[index].touch;
}

bool Input::primaryPointerDown(Vector2* position) const {
  // The mouse is checked first and wins when both went down in the same frame; among touches, the
  // earliest in the list is taken.
  if (getMouseButtonDown(0)) {
    if (position) *position = mousePosition_;
    return true;
  }
  for (auto& t : active_)
    if (t.touch.phase == TouchPhase::Began) {
      if (position) *position = t.touch.position;
      return true;
    }
  return false;
}

}  // namespace platform
