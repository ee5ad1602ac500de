#pragma once
// The motorbike's rider: the quad rider plus the bike's balance. Each physics step the bike is
// held up toward a wanted "up": leaning into turns while riding, and when it has been slow for
// a second, tilted onto the foot the rider puts on the ground. The rider counter-steers when the
// bike yaws too fast, turns his knees into the turn and shifts forward as the nose rises.
#include "game/wheels/quad_driver.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace game {

class MotoDriver : public QuadDriver {
 public:
  float maxTilt = 35;
  float minTilt = 5;
  float stabilizingForce = 10;
  float reverseAngularVelocity = 2;
  platform::Ref<platform::GameObject> rightFootPivot, leftFootPivot, footPivot;
  platform::Ref<platform::GameObject> rightRayChecker, leftRayChecker, rayChecker;
  platform::Ref<platform::GameObject> rightKneeTurnPosition, leftKneeTurnPosition, rightKnee, leftKnee;
  platform::Ref<platform::GameObject> rootPosition;
  platform::Vector3 rightFootStartPosition{};
  platform::Quaternion rightFootStartRotation{};
  platform::Vector3 leftFootStartPosition{};
  platform::Quaternion leftFootStartRotation{};
  platform::Vector3 rightKneeStartPosition{}, leftKneeStartPosition{};
  platform::Vector3 rootStartPosition{};
  platform::Vector3 vehicleNeedDirection{0, 1, 0};
  bool sleepMode = false;
  float sleepModeCalculator = 0;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  void stoppedPose(float dt);
  void ridingPose(float dt, float turn);
  void footToRest(platform::GameObject& foot, platform::Vector3 restPosition, platform::Quaternion restRotation,
                  float dt);
  void kneeToRest(platform::GameObject* knee, platform::Vector3 restPosition, float dt);
  void kneeToTurn(platform::GameObject* knee, platform::Vector3 restPosition, platform::GameObject* turnPosition,
                  float amount);
};

}  // namespace game
