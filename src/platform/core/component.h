#pragma once
// A behaviour attached to a game object. The player loop calls the callbacks below; a callback
// that a component does not override costs nothing after the first frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/object.h"

namespace platform {

class GameObject;
class Transform;
class World;
class Routine;
class Collider;
struct Collision;
struct TypeInfo;

using RoutineId = uint64_t;

// The trigger and collision callbacks, for asking whether a component handles one.
enum class ContactCallback : uint8_t {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit
};
inline constexpr int kContactCallbacks = 6;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;
  const TypeInfo& typeInfo() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return active_; }

  template <class T>
  T* getComponent() const;

  // Callbacks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update();
  virtual void lateUpdate();
  virtual void fixedUpdate();
  virtual void onGUI();
  virtual void onTriggerEnter(Collider& other);
  virtual void onTriggerStay(Collider& other);
  virtual void onTriggerExit(Collider& other);
  virtual void onCollisionEnter(Collision& collision);
  virtual void onCollisionStay(Collision& collision);
  virtual void onCollisionExit(Collision& collision);
  // False once the callback is known not to be overridden (its base version ran): physics
  // then skips it and the contact details it would need. The world's hierarchy version rises
  // when one turns false.
  bool handles(ContactCallback c) const { return (callbacks_ >> (kFirstContactBit + static_cast<int>(c))) & 1u; }
  virtual void onAnimatorIK(int layerIndex) {}
  virtual void onDestroy() {}

  // Routines belong to this component: they stop with stopRoutine/stopAllRoutines, or when the
  // object is deactivated or destroyed. A routine runs at once up to its first wait.
  RoutineId startRoutine(Routine routine, std::string_view name = {});
  // A reflected routine by name, with arguments as the scene or a binding gives them.
  RoutineId startRoutine(std::string_view name, const std::vector<nlohmann::json>& args);
  RoutineId startRoutine(std::string_view name);
  void stopRoutine(std::string_view name);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Runs a reflected operation by name after `delay` seconds of scaled time; survives
  // deactivation of the object, ends with its destruction.
  void invoke(std::string_view operation, double delay);
  void invokeRepeating(std::string_view operation, double delay, double rate);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  // Writes a line to the world's log.
  void log(std::string_view text) const;

 private:
  friend class GameObject;
  friend class World;
  friend class SceneLoader;
  enum Callback : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kGui = 8 };
  static constexpr int kFirstContactBit = 4;  // then one bit per ContactCallback
  void unlistContact(ContactCallback c);

  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool active_ = false;          // onEnable called, in the loop's lists
  uint16_t callbacks_ = 0xffff;  // cleared bit: callback not overridden
  int32_t listIndex_[4] = {-1, -1, -1, -1};
};

}  // namespace platform

#include "platform/core/game_object.h"
