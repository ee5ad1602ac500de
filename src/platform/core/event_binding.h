#pragma once
// Persistent event bindings set in scene files (a button's onClick): each names a target object,
// a component type on it and an operation with arguments; plus listeners added by code.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/object.h"

namespace platform {

class GameObject;
class World;

struct EventBinding {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  std::vector<nlohmann::json> args;

  // Out of line: the JSON arguments are complete only in event_binding.cpp.
  EventBinding();
  ~EventBinding();
  EventBinding(const EventBinding&);
  EventBinding(EventBinding&&) noexcept;
  EventBinding& operator=(const EventBinding&);
  EventBinding& operator=(EventBinding&&) noexcept;
};

class BoundEvent {
 public:
  std::vector<EventBinding> bindings;

  void addListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  void removeAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // Runs the bindings (missing targets are skipped and logged) and then the listeners.
  void invoke(World& world) const;

 private:
  std::vector<std::function<void()>> listeners_;
};

// [{"target": "Main Camera", "component": "MainMenu", "method": "Play", "args": [3]}]
// The operation must exist on the component type: checked when the scene loads.
template <>
struct FieldCodec<BoundEvent> {
  static void read(const nlohmann::json& j, BoundEvent& out, LoadContext& ctx);
  static void write(const BoundEvent& e, nlohmann::json& out);
};

}  // namespace platform
