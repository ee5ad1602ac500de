/*
 * Balances a motorbike through its rider. Each physics step fixedUpdate refreshes the drift
 * factor, decides between a stopped pose with one foot down and a riding pose, and then applies a
 * torque that rolls the body toward vehicleNeedDirection. Both poses ease that direction toward
 * their own lean, so one of them has to run before the torque is computed. The rest places
 * recorded in start are what feet, knees and body return to, and sleepMode with its timer keeps
 * short slow moments from putting a foot down.
 */
#include "game/wheels/moto_driver.h"

#include "game/wheels/rider_balance.h"
#include "game/wheels/steering.h"
#include "game/wheels/vector_operator.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_user_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
// Below this dot product, a tilt of about 78 degrees, the bike is neither posed nor balanced.
constexpr float kUpright = 0.2f;
constexpr float kWalkingSpeed = 2.5f;
constexpr float kSleepDelay = 1;    // seconds below walking speed before a foot goes down
constexpr float kFootReach = 1;     // metres of ground probe
constexpr float kFootSpeed = 50;    // per second, toward the ground
constexpr float kRestSpeed = 10;    // per second, back to the rest poses
constexpr float kStoppedLean = 15;  // per second
constexpr float kRidingLean = 10;   // per second
constexpr float kKneeTurnStart = 0.1f;

GameObject* child(GameObject* parent, std::string_view name) { return parent ? parent->find(name) : nullptr; }
}  // namespace

void MotoDriver::awake() {
  QuadDriver::awake();
  // The base awake could not find a vehicle or its steering, so there is nothing to set up.
  if (disabledAtAwake_) return;
  if (!driverIK) {
    setEnabled(false);
    return;
  }
  GameObject* ik = driverIK.get();
  GameObject* figure = driver.get();
  rightFootPivot = child(ik, "RightFootPivot");
  leftFootPivot = child(ik, "LeftFootPivot");
  rightKnee = child(ik, "RightKnee");
  leftKnee = child(ik, "LeftKnee");
  rightRayChecker = child(figure, "RightRayChecker");
  // This string has to match the object's name letter for letter; otherwise the left foot has no
  // ground probe.
  leftRayChecker = child(figure, "LefttRayChecker");
  rightKneeTurnPosition = child(figure, "RightKneeTurnPosition");
  leftKneeTurnPosition = child(figure, "LeftKneeTurnPosition");
  rootPosition = child(figure, "RootPosition");
}

void MotoDriver::start() {
  QuadDriver::start();
  const Transform& vt = vehicle->transform();
  if (rightFootPivot) {
    // The position is kept relative to the vehicle but the rotation relative to the pivot's
    // parent; footToRest reads them back the same way.
    rightFootStartPosition = VectorOperator::getLocalPosition(vt, rightFootPivot->transform().position());
    rightFootStartRotation = rightFootPivot->transform().localRotation();
  }
  if (leftFootPivot) {
    leftFootStartPosition = VectorOperator::getLocalPosition(vt, leftFootPivot->transform().position());
    leftFootStartRotation = leftFootPivot->transform().localRotation();
  }
  if (rightKneeTurnPosition && leftKneeTurnPosition && rightKnee && leftKnee && driverIK) {
    // Knees are recorded relative to DriverIK, the frame that kneeToRest and kneeToTurn use.
    rightKneeStartPosition = VectorOperator::getLocalPosition(driverIK->transform(), rightKnee->transform().position());
    leftKneeStartPosition = VectorOperator::getLocalPosition(driverIK->transform(), leftKnee->transform().position());
  }
  if (rootPosition) rootStartPosition = transform().localPosition();
  // Starting from the present up, the wanted direction eases away from the bike's actual attitude
  // and does not jump.
  vehicleNeedDirection = vt.up();
}

void MotoDriver::footToRest(GameObject& foot, Vector3 restPosition, Quaternion restRotation, float dt) {
  // Worked out anew each step, because the rest place travels with the vehicle.
  Vector3 rest = VectorOperator::getWordPosition(vehicle->transform(), restPosition);
  foot.transform().setPosition(Vector3::lerp(foot.transform().position(), rest, dt * kRestSpeed));
  // Only the position is eased; the rotation snaps back at once.
  foot.transform().setLocalRotation(restRotation);
}

void MotoDriver::kneeToRest(GameObject* knee, Vector3 restPosition, float dt) {
  if (!knee || !driverIK) return;
  Vector3 rest = VectorOperator::getWordPosition(driverIK->transform(), restPosition);
  knee->transform().setPosition(Vector3::lerp(knee->transform().position(), rest, dt * kRestSpeed));
}

void MotoDriver::kneeToTurn(GameObject* knee, Vector3 restPosition, GameObject* turnPosition, float amount) {
  if (!knee || !turnPosition || !driverIK) return;
  Vector3 rest = VectorOperator::getWordPosition(driverIK->transform(), restPosition);
  // No time step here: the knee goes straight to its share of the way from rest, so a turn of 0.5
  // puts it halfway.
  knee->transform().setPosition(Vector3::lerp(rest, turnPosition->transform().position(), amount));
}

void MotoDriver::stoppedPose(float dt) {
  const Transform& vt = vehicle->transform();
  // A missing or zero limit becomes 1 to keep the division below valid. Only the sign of the
  // quotient matters.
  float limit = steering && steering->parameters.limit != 0 ? steering->parameters.limit : 1;
  // The foot goes down on the side the bars are turned to; centred bars, or no steering, give the
  // left.
  bool left = !steering || steering->angle / limit >= 0;
  footPivot = left ? leftFootPivot.get() : rightFootPivot.get();
  rayChecker = left ? leftRayChecker.get() : rightRayChecker.get();
  GameObject* other = left ? rightFootPivot.get() : leftFootPivot.get();

  Vector3 target = rider_balance::leanTarget(vt.right(), left, minTilt);
  // With a 0.02 s step this covers 30 percent of the remaining way each time.
  vehicleNeedDirection = Vector3::lerp(vehicleNeedDirection, target, dt * kStoppedLean);

  if (rayChecker && footPivot) {
    const Transform& probe = rayChecker->transform();
    RaycastHit hit;
    // The probe looks along its own down axis, not the world's. When it hits nothing, the foot
    // stays where it is.
    if (world().system<Physics>().raycast(probe.position(), -probe.up(), hit, kFootReach)) {
      Transform& foot = footPivot->transform();
      // At 0.02 s the factor is 1, so the foot reaches the hit point in a single step.
      foot.setPosition(Vector3::lerp(foot.position(), hit.point, dt * kFootSpeed));
      Vector3 along = Vector3::projectOnPlane(probe.forward(), hit.normal);
      // If the probe's forward is parallel to the ground normal, nothing remains after the
      // projection and there is no direction to face, so the old rotation stays.
      if (along.sqrMagnitude() > 0) foot.setRotation(Quaternion::lookRotation(along, hit.normal));
    }
  }
  if (other) {
    // The foot that stays up is whichever side was not chosen, so its rest values are picked by
    // comparing pivots.
    bool otherIsRight = other == rightFootPivot.get();
    footToRest(*other, otherIsRight ? rightFootStartPosition : leftFootStartPosition,
               otherIsRight ? rightFootStartRotation : leftFootStartRotation, dt);
  }
  kneeToRest(rightKnee.get(), rightKneeStartPosition, dt);
  kneeToRest(leftKnee.get(), leftKneeStartPosition, dt);
  // Undoes the shift that ridingPose gives the body when the nose is up.
  if (rootPosition)
    transform().setLocalPosition(Vector3::lerp(transform().localPosition(), rootStartPosition, dt * kRestSpeed));
}

void MotoDriver::ridingPose(float dt, float turn) {
  const Transform& vt = vehicle->transform();
  // Once riding, the bike must again be slow for the full delay before a foot goes down.
  sleepMode = false;
  if (rightFootPivot) footToRest(*rightFootPivot, rightFootStartPosition, rightFootStartRotation, dt);
  if (leftFootPivot) footToRest(*leftFootPivot, leftFootStartPosition, leftFootStartRotation, dt);

  // The lean grows with the turn: at half turn it is half of maxTilt, and at zero turn it is none.
  Vector3 target = rider_balance::leanTarget(vt.right(), turn >= 0, maxTilt * mathf::abs(turn));
  vehicleNeedDirection = Vector3::lerp(vehicleNeedDirection, target, dt * kRidingLean);

  if (rightKneeTurnPosition && leftKneeTurnPosition) {
    // A negative turn moves the right knee out and a positive one the left, while the other
    // returns to rest. Between -0.1 and 0.1 neither knee is touched.
    if (turn < -kKneeTurnStart) {
      kneeToTurn(rightKnee.get(), rightKneeStartPosition, rightKneeTurnPosition.get(), -turn);
      kneeToRest(leftKnee.get(), leftKneeStartPosition, dt);
    } else if (turn > kKneeTurnStart) {
      kneeToTurn(leftKnee.get(), leftKneeStartPosition, leftKneeTurnPosition.get(), turn);
      kneeToRest(rightKnee.get(), rightKneeStartPosition, dt);
    }
  }
  if (rootPosition) {
    // k is the sine of the nose-up angle, so 30 degrees shifts the body half of rootPosition's
    // offset. Nose down clamps to 0 and leaves it at rest.
    float k = mathf::clamp01(Vector3::dot(vt.forward(), Vector3::up()));
    Vector3 leaning = rootStartPosition + rootPosition->transform().localPosition();
    transform().setLocalPosition(Vector3::lerp(rootStartPosition, leaning, k));
  }
}

void MotoDriver::fixedUpdate() {
  QuadDriver::fixedUpdate();
  if (!controlled() || !vehicle || !vehicle->body) return;
  Rigidbody& body = *vehicle->body;
  const Transform& vt = vehicle->transform();
  const float dt = stepTime();
  // Safe to read without a test, since controlled() has already required a controller.
  const float turn = vehicleController->turn;
  Vector3 v = body.velocity();
  float speed = v.magnitude();

  // Updated before the check below, so the drift factor keeps changing while the bike slides or
  // lies over.
  if (steering)
    steering->driftFactor =
        rider_balance::driftFactor(steering->driftFactor, turn, Vector3::dot(body.angularVelocity(), Vector3::up()),
                                   reverseAngularVelocity, speed, dt);
  if (Vector3::dot(vt.up(), Vector3::up()) < kUpright || rider_balance::isSliding(v, vt.forward())) return;

  if (!sleepMode) {
    // One step at walking speed or more sets the timer back to zero; only an unbroken slow stretch
    // counts.
    sleepModeCalculator = speed < kWalkingSpeed ? sleepModeCalculator + dt : 0;
    if (sleepModeCalculator > kSleepDelay) {
      sleepMode = true;
      sleepModeCalculator = 0;
    }
  }
  // sleepMode alone is not enough: as soon as the bike moves faster, ridingPose runs and clears
  // it.
  if (sleepMode && speed < kWalkingSpeed) stoppedPose(dt);
  else ridingPose(dt, turn);

  float torque = rider_balance::balanceTorque(vt.up(), vt.right(), vehicleNeedDirection, stabilizingForce, body.mass);
  // The torque is relative to the body, so it acts about the bike's own length and changes its
  // roll.
  body.addRelativeTorque(Vector3::forward() * torque);
}

REGISTER_COMPONENT(MotoDriver, QuadDriver) {
  // The start positions and vehicleNeedDirection are registered too, but start writes its own
  // measurements over them where the objects exist.
  t.field("maxTilt", &MotoDriver::maxTilt)
      .field("minTilt", &MotoDriver::minTilt)
      .field("stabilizingForce", &MotoDriver::stabilizingForce)
      .field("reverseAngularVelocity", &MotoDriver::reverseAngularVelocity)
      .field("rightFootPivot", &MotoDriver::rightFootPivot)
      .field("leftFootPivot", &MotoDriver::leftFootPivot)
      .field("footPivot", &MotoDriver::footPivot)
      .field("rightRayChecker", &MotoDriver::rightRayChecker)
      .field("leftRayChecker", &MotoDriver::leftRayChecker)
      .field("rayChecker", &MotoDriver::rayChecker)
      .field("rightKneeTurnPosition", &MotoDriver::rightKneeTurnPosition)
      .field("leftKneeTurnPosition", &MotoDriver::leftKneeTurnPosition)
      .field("rightKnee", &MotoDriver::rightKnee)
      .field("leftKnee", &MotoDriver::leftKnee)
      .field("rootPosition", &MotoDriver::rootPosition)
      .field("rightFootStartPosition", &MotoDriver::rightFootStartPosition)
      .field("rightFootStartRotation", &MotoDriver::rightFootStartRotation)
      .field("leftFootStartPosition", &MotoDriver::leftFootStartPosition)
      .field("leftFootStartRotation", &MotoDriver::leftFootStartRotation)
      .field("rightKneeStartPosition", &MotoDriver::rightKneeStartPosition)
      .field("leftKneeStartPosition", &MotoDriver::leftKneeStartPosition)
      .field("rootStartPosition", &MotoDriver::rootStartPosition)
      .field("vehicleNeedDirection", &MotoDriver::vehicleNeedDirection)
      .field("sleepMode", &MotoDriver::sleepMode)
      .field("sleepModeCalculator", &MotoDriver::sleepModeCalculator);
}

}  // namespace game
