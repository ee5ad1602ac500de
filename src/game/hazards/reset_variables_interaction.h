#pragma once
// On an animation state: leaving it clears the interaction flags of the animator.
#include "platform/anim/state_machine_behaviour.h"

namespace game {

class ResetVariablesInteraction : public platform::StateMachineBehaviour {
 public:
  void onStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state, int layerIndex) override;
};

}  // namespace game
