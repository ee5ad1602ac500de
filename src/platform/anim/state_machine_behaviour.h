#pragma once
// Code attached to an animator state: told when the state is entered, each animator update
// while it is current, and when it is left. Scene controllers attach behaviours by registered
// name ("behaviours": ["ResetVariablesInteraction"]); code can attach instances directly.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Animator;

struct AnimatorStateInfo {
  std::string_view name;  // valid while the animator's controller is
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool isName(std::string_view n) const { return name == n; }
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
  virtual void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
  virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
};

// Behaviour types by name, for scene controllers.
class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  static void add(std::string name, Factory factory);
  static bool has(std::string_view name);
  static std::unique_ptr<StateMachineBehaviour> create(std::string_view name);
};

template <class T>
struct StateBehaviourRegistrar {
  explicit StateBehaviourRegistrar(const char* name) {
    StateBehaviourRegistry::add(name, [] { return std::make_unique<T>(); });
  }
};

}  // namespace platform

// In the behaviour's .cpp: REGISTER_STATE_BEHAVIOUR(ResetVariablesInteraction);
#define REGISTER_STATE_BEHAVIOUR(Type) \
  [[maybe_unused]] static const ::platform::StateBehaviourRegistrar<Type> stateBehaviour_##Type { #Type }
