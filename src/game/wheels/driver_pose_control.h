#pragma once
// Holds the animated rider on the vehicle: hands on the handlebars and feet on the pegs through
// inverse kinematics, the head looking where the vehicle goes, and the body pose scrubbed with
// the vehicle's pitch (level riding in the middle of the clip, nose up toward its start, nose
// down toward its end).
#include "game/wheels/pose_state.h"
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class Vehicle;

class DriverPoseControl : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<Vehicle> vehicle;
  platform::Ref<platform::GameObject> driverIK;
  platform::Ref<platform::GameObject> rightHand, leftHand, rightElbow, leftElbow;
  platform::Ref<platform::GameObject> rightFoot, leftFoot, leftKnee, rightKnee;
  PoseState oldState = PoseState::FrontBack;
  PoseState state = PoseState::FrontBack;
  float min01 = 0;
  float max01 = 1;
  float animTime = 0;

  // Full position and rotation weight for the goal, placed on the target.
  void SetIK(platform::GameObject* target, platform::AvatarIKGoal ikGoal);

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onAnimatorIK(int layerIndex) override;

 private:
  void setHint(platform::GameObject* target, platform::AvatarIKHint hint);
};

}  // namespace game
