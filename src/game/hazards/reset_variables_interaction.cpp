/*
 * Sets seven named animator flags to false on state exit, so that none set during the state
 * carries over into the next one.
 */
#include "game/hazards/reset_variables_interaction.h"

#include "platform/anim/animator.h"

namespace game {

void ResetVariablesInteraction::onStateExit(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
  for (const char* flag :
       {"ataca", "mate", "interact", "noInitiativeWin", "noInitiativeLose", "initiativeWin", "initiativeLose"})
    animator.setBool(flag, false);
}

}  // namespace game

using game::ResetVariablesInteraction;
REGISTER_STATE_BEHAVIOUR(ResetVariablesInteraction);
