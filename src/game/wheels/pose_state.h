#pragma once
// The rider's pose families; the name of a value is the name of the animation state played.
namespace game {

enum class PoseState { FrontBack = 0, LeftTurn = 1, RightTurn = 2, LeftRight = 3 };

inline const char* poseStateName(PoseState s) {
  switch (s) {
    case PoseState::FrontBack: return "FrontBack";
    case PoseState::LeftTurn: return "LeftTurn";
    case PoseState::RightTurn: return "RightTurn";
    case PoseState::LeftRight: return "LeftRight";
  }
  return "FrontBack";
}

}  // namespace game
