#pragma once
// The coefficient curves of a wing profile, keyed by signed angle of attack in degrees
// (-180 to 180). Wings share a profile by referring to the object that carries it.
#include "game/aircraft/flight/animation_curve.h"
#include "platform/core/component.h"

namespace game {

class Aerofoil : public platform::Component {
 public:
  AnimationCurve CL;  // lift coefficient
  AnimationCurve CD;  // drag coefficient
  AnimationCurve CM;  // pitching-moment coefficient
};

}  // namespace game
