#include "platform/anim/walk_cycle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"

namespace platform {

namespace {

constexpr float kTwoPi = 6.2831853f;
// How fast the smoothed speed follows the measured one (per second).
constexpr float kSpeedResponse = 8.0f;
constexpr const char* kLimbNames[] = {"LeftLeg", "RightLeg", "LeftArm", "RightArm"};
// Each limb's share of the swing: legs against each other, arms against their leg and a little
// less far.
constexpr float kLimbSign[] = {1.0f, -1.0f, -0.8f, 0.8f};

}  // namespace

void WalkCycle::start() {
  for (size_t i = 0; i < limbs_.size(); ++i) limbs_[i] = transform().find(kLimbNames[i]);
  last_ = transform().position();
  placed_ = true;
}

float WalkCycle::swing() const {
  if (walkingSpeed <= 0) return 0;
  return swingDegrees * std::clamp(speed / walkingSpeed, 0.0f, 1.0f) * std::sin(phase);
}

void WalkCycle::lateUpdate() {
  float dt = static_cast<float>(world().time().deltaTime());
  Vector3 here = transform().position();
  if (!placed_) {
    last_ = here;
    placed_ = true;
  }
  if (dt <= 0) return;  // paused: hold the pose
  Vector3 moved = here - last_;
  last_ = here;
  float ground = std::sqrt(moved.x * moved.x + moved.z * moved.z);
  // A jump of many metres in one frame is a placement, not a walk.
  if (ground > std::max(walkingSpeed, 1.0f) * 10 * dt) ground = 0;
  float measured = ground / dt;
  speed += (measured - speed) * std::min(1.0f, kSpeedResponse * dt);
  if (strideLength > 0) phase = std::fmod(phase + kTwoPi * ground / strideLength, kTwoPi);
  float angle = swing();
  for (size_t i = 0; i < limbs_.size(); ++i) {
    if (limbs_[i]) limbs_[i]->setLocalRotation(Quaternion::euler({angle * kLimbSign[i], 0, 0}));
  }
}

}  // namespace platform

using platform::WalkCycle;
REGISTER_COMPONENT(WalkCycle, platform::Component) {
  t.field("strideLength", &WalkCycle::strideLength);
  t.field("swingDegrees", &WalkCycle::swingDegrees);
  t.field("walkingSpeed", &WalkCycle::walkingSpeed);
  t.field("phase", &WalkCycle::phase);
  t.field("speed", &WalkCycle::speed);
}
