#pragma once
// The state-machine animator. Enabling it starts every layer in its default state (that is how
// a door's animation is started); each update advances the current states with scaled game
// time x the animator's speed x the state's speed (x its speed parameter), then takes at most
// one transition per layer whose conditions hold (any-state transitions first; triggers are used
// up by the transition that takes them), then runs the IK pass: onAnimatorIK(layer) on every enabled component of the
// object, for each layer with its IK pass on. The IK goals, hints and look-at values set there
// are kept for the renderer and tests.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/core/component.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
enum class AvatarIKHint { LeftKnee = 0, RightKnee = 1, LeftElbow = 2, RightElbow = 3 };

class Animator : public Component {
 public:
  AnimatorController controller;
  float speed = 1;
  bool applyRootMotion = false;

  void setController(AnimatorController c);

  // Parameters. An unknown name or a parameter of another type is reported once per name and
  // otherwise ignored (reads give 0 / false).
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name);
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name);
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // Switches a layer to a state at once (layer -1: the first layer that has it). A different
  // state is left (its behaviours' onStateExit) and entered at `normalizedTime`, or at its start
  // when none is given; the current state only moves to `normalizedTime`, if given.
  void play(std::string_view state, int layer = -1, float normalizedTime = mathf::negativeInfinity);
  AnimatorStateInfo currentStateInfo(int layer = 0) const;
  int layerCount() const { return static_cast<int>(layers_.size()); }

  // Behaviours attached by code; those named in the controller are created when it is set.
  void addBehaviour(std::string_view state, std::unique_ptr<StateMachineBehaviour> behaviour, int layer = 0);
  template <class T>
  T* getBehaviour() const {
    for (auto& l : layers_)
      for (auto& b : l.behaviours)
        if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
    return nullptr;
  }

  // Inverse kinematics, set in onAnimatorIK.
  void setIKPosition(AvatarIKGoal goal, Vector3 position) { goal_[i(goal)].position = position; }
  void setIKRotation(AvatarIKGoal goal, Quaternion rotation) { goal_[i(goal)].rotation = rotation; }
  void setIKPositionWeight(AvatarIKGoal goal, float w) { goal_[i(goal)].positionWeight = mathf::clamp01(w); }
  void setIKRotationWeight(AvatarIKGoal goal, float w) { goal_[i(goal)].rotationWeight = mathf::clamp01(w); }
  Vector3 getIKPosition(AvatarIKGoal goal) const { return goal_[i(goal)].position; }
  Quaternion getIKRotation(AvatarIKGoal goal) const { return goal_[i(goal)].rotation; }
  float getIKPositionWeight(AvatarIKGoal goal) const { return goal_[i(goal)].positionWeight; }
  float getIKRotationWeight(AvatarIKGoal goal) const { return goal_[i(goal)].rotationWeight; }
  void setIKHintPosition(AvatarIKHint hint, Vector3 position) { hint_[i(hint)].position = position; }
  void setIKHintPositionWeight(AvatarIKHint hint, float w) { hint_[i(hint)].weight = mathf::clamp01(w); }
  Vector3 getIKHintPosition(AvatarIKHint hint) const { return hint_[i(hint)].position; }
  float getIKHintPositionWeight(AvatarIKHint hint) const { return hint_[i(hint)].weight; }
  void setLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  void setLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);
  Vector3 lookAtPosition() const { return lookAtPosition_; }
  float lookAtWeight() const { return lookAt_[0]; }
  int ikPassCount() const { return ikPasses_; }

  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  struct Behaviour {
    int state;
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };
  struct Layer {
    int state = 0;
    float time = 0;  // seconds in the current state
    std::vector<Behaviour> behaviours;
  };
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0, rotationWeight = 0;
  };
  struct Hint {
    Vector3 position;
    float weight = 0;
  };
  template <class E>
  static int i(E e) {
    return static_cast<int>(e);
  }

  void rebuild();
  int parameter(std::string_view name, AnimatorParameterType type);
  void warnOnce(const std::string& text);
  bool conditionsHold(const AnimatorTransition& t, const Layer& layer, const AnimatorLayerData& data) const;
  AnimatorStateInfo info(int layer) const;
  void enter(int layer, int state, float time);
  void leave(int layer);

  std::vector<Layer> layers_;
  std::vector<float> values_;  // floats and ints
  std::vector<bool> flags_;    // bools and triggers
  std::array<Goal, 4> goal_{};
  std::array<Hint, 4> hint_{};
  Vector3 lookAtPosition_;
  std::array<float, 5> lookAt_{0, 0, 1, 0, 0.5f};
  int ikPasses_ = 0;
  bool built_ = false;
  std::vector<std::string> warned_;
};

}  // namespace platform
