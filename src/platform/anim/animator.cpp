/*
 * Plays a controller's state machines. rebuild sets up playback state for each layer and two
 * arrays, values_ and flags_, indexed like controller.parameters. Setters write those arrays;
 * update advances each layer, tests transitions against them, poses the object and calls the
 * current state's behaviours. Parameter access and addBehaviour build on demand, so they work
 * before awake. A switch calls leave before enter, because leave reads the layer's current state
 * to choose which behaviours to tell.
 */
#include "platform/anim/animator.h"

#include <algorithm>

#include <cmath>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Animator, Component) {
  t.field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .field("applyRootMotion", &Animator::applyRootMotion);
}

void Animator::awake() {
  // Skipped when an earlier call has built the arrays, since a second rebuild would put parameters
  // set meanwhile back to their defaults.
  if (!built_) rebuild();
}

// Swaps the machine at run time. Parameters return to their defaults, the old layers' behaviours
// are destroyed without onStateExit, and an enabled animator enters the new default states at
// once.
void Animator::setController(AnimatorController c) {
  controller = std::move(c);
  rebuild();
  if (isActiveAndEnabled()) onEnable();
}

void Animator::rebuild() {
  built_ = true;
  values_.assign(controller.parameters.size(), 0);
  flags_.assign(controller.parameters.size(), false);
  for (size_t p = 0; p < controller.parameters.size(); ++p) {
    values_[p] = controller.parameters[p].defaultFloat;
    flags_[p] = controller.parameters[p].defaultBool;
  }
  // Clearing first matters: resize alone would keep old layers along with their behaviours.
  layers_.clear();
  layers_.resize(controller.layers.size());
  for (size_t l = 0; l < controller.layers.size(); ++l) {
    const auto& data = controller.layers[l];
    layers_[l].state = data.defaultState;
    for (size_t s = 0; s < data.states.size(); ++s)
      for (auto& name : data.states[s].behaviours)
        layers_[l].behaviours.push_back({static_cast<int>(s), StateBehaviourRegistry::create(name)});
  }
}

// Takes ownership of the behaviour and files it under the state's index. If that state is already
// running, the behaviour gets no onStateEnter for it.
void Animator::addBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour, int layer) {
  if (!built_) rebuild();
  if (layer < 0 || layer >= layerCount()) return;
  const auto& states = controller.layers[layer].states;
  for (size_t s = 0; s < states.size(); ++s)
    if (states[s].name == state) {
      layers_[layer].behaviours.push_back({static_cast<int>(s), std::move(behaviour)});
      return;
    }
  warnOnce("Animator: no state '" + std::string(state) + "' on " + gameObject().name());
}

// Remembers each distinct text, so a mistake repeated every frame is logged once per animator.
void Animator::warnOnce(const std::string& text) {
  for (auto& w : warned_)
    if (w == text) return;
  warned_.push_back(text);
  world().log().warning(text);
}

int Animator::parameter(std::string_view name, AnimatorParameterType type) {
  // Another component's awake may set a parameter before this animator's own awake.
  if (!built_) rebuild();
  int p = controller.parameterIndex(name);
  if (p < 0) {
    warnOnce("Animator: parameter '" + std::string(name) + "' does not exist on " + gameObject().name());
    return -1;
  }
  auto actual = controller.parameters[p].type;
  // Triggers share flags_ with bools, so setBool and getBool accept either. The reverse does not
  // hold: setTrigger on a plain bool is refused.
  bool same = actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger);
  if (!same) {
    warnOnce("Animator: parameter '" + std::string(name) + "' has another type on " + gameObject().name());
    return -1;
  }
  return p;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int p = parameter(name, AnimatorParameterType::Bool); p >= 0) flags_[p] = value;
}
bool Animator::getBool(std::string_view name) {
  int p = parameter(name, AnimatorParameterType::Bool);
  return p >= 0 && flags_[p];
}
void Animator::setFloat(std::string_view name, float value) {
  if (int p = parameter(name, AnimatorParameterType::Float); p >= 0) values_[p] = value;
}
float Animator::getFloat(std::string_view name) {
  int p = parameter(name, AnimatorParameterType::Float);
  return p >= 0 ? values_[p] : 0.0f;
}
void Animator::setInteger(std::string_view name, int value) {
  if (int p = parameter(name, AnimatorParameterType::Int); p >= 0) values_[p] = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) {
  int p = parameter(name, AnimatorParameterType::Int);
  return p >= 0 ? static_cast<int>(values_[p]) : 0;
}
void Animator::setTrigger(std::string_view name) {
  if (int p = parameter(name, AnimatorParameterType::Trigger); p >= 0) flags_[p] = true;
}
void Animator::resetTrigger(std::string_view name) {
  if (int p = parameter(name, AnimatorParameterType::Trigger); p >= 0) flags_[p] = false;
}

void Animator::setLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
  lookAt_ = {mathf::clamp01(weight), mathf::clamp01(body), mathf::clamp01(head), mathf::clamp01(eyes),
             mathf::clamp01(clamp)};
}

AnimatorStateInfo Animator::info(int layer) const {
  const auto& st = controller.layers[layer].states[layers_[layer].state];
  AnimatorStateInfo out;
  out.name = st.name;
  out.length = st.length;
  out.speed = st.speed;
  out.loop = st.loop;
  out.normalizedTime = st.length > 0 ? layers_[layer].time / st.length : 0;
  return out;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return info(layer);
}

void Animator::leave(int layer) {
  AnimatorStateInfo s = info(layer);
  for (auto& b : layers_[layer].behaviours)
    if (b.state == layers_[layer].state && b.behaviour) b.behaviour->onStateExit(*this, s, layer);
}

void Animator::enter(int layer, int state, float time) {
  // State and time are set before the callbacks, so a behaviour that queries the animator from
  // onStateEnter sees the new state.
  layers_[layer].state = state;
  layers_[layer].time = time;
  AnimatorStateInfo s = info(layer);
  for (auto& b : layers_[layer].behaviours)
    if (b.state == state && b.behaviour) b.behaviour->onStateEnter(*this, s, layer);
}

void Animator::onEnable() {
  if (!built_) rebuild();
  // Each enable restarts the layers from their default states. Parameters keep their values, and
  // no onStateExit is sent.
  for (int l = 0; l < layerCount(); ++l) enter(l, controller.layers[l].defaultState, 0);
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  for (int l = layer < 0 ? 0 : layer; l < layerCount() && (layer < 0 || l == layer); ++l) {
    const auto& states = controller.layers[l].states;
    for (size_t s = 0; s < states.size(); ++s) {
      if (states[s].name != state) continue;
      // The default argument is negative infinity, which is not finite and so means that no time
      // was given. A value of 0.5 on a state of length 2 gives 1 second.
      float at = std::isfinite(normalizedTime) ? normalizedTime * states[s].length : 0.0f;
      if (layers_[l].state == static_cast<int>(s)) {
        if (std::isfinite(normalizedTime)) layers_[l].time = at;
      } else {
        leave(l);
        enter(l, static_cast<int>(s), at);
      }
      return;
    }
  }
  warnOnce("Animator: no state '" + std::string(state) + "' on " + gameObject().name());
}

bool Animator::conditionsHold(const AnimatorTransition& t, const Layer& layer, const AnimatorLayerData& data) const {
  if (t.hasExitTime) {
    const auto& st = data.states[layer.state];
    // A zero-length state counts as finished, so an exit time of up to 1 passes at once. Time is
    // not wrapped here: with length 2 and exitTime 0.9 the test passes from 1.8 seconds on, even
    // in a looping state.
    float n = st.length > 0 ? layer.time / st.length : 1.0f;
    if (n < t.exitTime) return false;
  }
  for (const auto& c : t.conditions) {
    float v = values_[c.parameter];
    bool f = flags_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = f; break;
      case AnimatorConditionMode::IfNot: ok = !f; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::update() {
  const float dt = static_cast<float>(world().time().deltaTime()) * speed;
  for (int l = 0; l < layerCount(); ++l) {
    const AnimatorLayerData& data = controller.layers[l];
    Layer& layer = layers_[l];
    const auto& st = data.states[layer.state];
    float rate = st.speed * (st.speedParameter >= 0 ? values_[st.speedParameter] : 1.0f);
    // For a 0.02 s frame, animator speed 2, state speed 1 and a speed parameter of 0.2, this adds
    // 0.04 x 0.2 = 0.008 s.
    layer.time += dt * rate;

    // Any-state transitions first, then those of the current state, in their order. Any-state
    // transitions do not re-enter the state they lead to.
    const AnimatorTransition* taken = nullptr;
    for (int pass = 0; pass < 2 && !taken; ++pass)
      for (const auto& t : data.transitions) {
        // A transition with the same state as source and target is still eligible in the second
        // pass, and restarts that state.
        bool eligible = pass == 0 ? (t.from < 0 && t.to != layer.state) : t.from == layer.state;
        if (eligible && conditionsHold(t, layer, data)) {
          taken = &t;
          break;
        }
      }
    if (taken) {
      // Triggers are cleared before the callbacks, so one set again in onStateExit or onStateEnter
      // survives. The layers share flags_, so later layers in this update see the trigger cleared.
      for (const auto& c : taken->conditions)
        if (controller.parameters[c.parameter].type == AnimatorParameterType::Trigger) flags_[c.parameter] = false;
      leave(l);
      enter(l, taken->to, 0);
    }

    if (const auto& now = data.states[layer.state]; !now.keys.empty()) {
      float t = layer.time;
      // Only the pose time wraps: 5 s in a looping state of length 2 shows the pose at 1 s.
      // Without looping, the clamp holds the end pose.
      if (now.loop && now.length > 0) t = std::fmod(t, now.length);
      now.keys.apply(std::clamp(t, 0.0f, now.length), transform());
    }

    AnimatorStateInfo s = info(l);
    for (auto& b : layer.behaviours)
      if (b.state == layer.state && b.behaviour) b.behaviour->onStateUpdate(*this, s, l);
  }

  // The IK pass.
  for (int l = 0; l < layerCount(); ++l) {
    // The pass has a loop of its own so that handlers run after the layers have all made their
    // transitions for this frame.
    if (!controller.layers[l].ikPass) continue;
    ++ikPasses_;
    const auto& components = gameObject().components();
    for (size_t c = 0; c < components.size(); ++c) {
      Component* comp = components[c].get();
      if (comp && !comp->destroyed() && comp->isActiveAndEnabled()) comp->onAnimatorIK(l);
    }
  }
}

}  // namespace platform
