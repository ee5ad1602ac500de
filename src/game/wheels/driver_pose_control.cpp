/*
 * Feeds the animator with targets for the rider's hands, feet, elbows, knees and gaze, and picks
 * the moment of the pose clip from the vehicle's pitch. awake finds the targets by name under
 * DriverIK, then start hangs the hand and foot pivots on the parts they must move with. From then
 * on onAnimatorIK only reads where the targets are, while fixedUpdate sets the clip time. Anything
 * that moves a pivot, as MotoDriver does with the feet, therefore moves the limb too.
 */
#include "game/wheels/driver_pose_control.h"

#include "game/wheels/steering.h"
#include "game/wheels/vehicle.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/rigidbody.h"

namespace game {

using namespace platform;

namespace {
constexpr float kLookAhead = 20;  // metres at most
constexpr float kPoseSpeed = 15;  // per second

// The limb target is the pivot's first child, not the pivot itself. A missing or childless pivot
// gives null, which SetIK skips.
GameObject* firstChild(GameObject* g) { return g && !g->children().empty() ? g->children().front().get() : nullptr; }
}  // namespace

void DriverPoseControl::awake() {
  vehicle = gameObject().getComponentInParent<Vehicle>();
  animator = getComponent<Animator>();
  if (vehicle) driverIK = vehicle->gameObject().find("DriverIK");
  // Done before start moves the pivots out from under DriverIK, where these searches look.
  if (GameObject* ik = driverIK.get()) {
    rightHand = firstChild(ik->find("RightHandPivot"));
    leftHand = firstChild(ik->find("LeftHandPivot"));
    rightFoot = firstChild(ik->find("RightFootPivot"));
    leftFoot = firstChild(ik->find("LeftFootPivot"));
    rightElbow = ik->find("RightElbow");
    leftElbow = ik->find("LeftElbow");
    rightKnee = ik->find("RightKnee");
    leftKnee = ik->find("LeftKnee");
  }
  if (!vehicle || !animator) setEnabled(false);
}

void DriverPoseControl::start() {
  GameObject* ik = driverIK.get();
  if (!ik || !vehicle) return;
  // Hands turn with the handlebars; without a steering pivot they are fixed to the vehicle.
  GameObject* bars = vehicle->steering ? &vehicle->steering->gameObject() : &vehicle->gameObject();
  for (const char* name : {"RightHandPivot", "LeftHandPivot"})
    if (GameObject* p = ik->find(name)) p->setParent(bars, true);
  for (const char* name : {"RightFootPivot", "LeftFootPivot"})
    if (GameObject* p = ik->find(name)) p->setParent(&vehicle->gameObject(), true);
}

void DriverPoseControl::SetIK(GameObject* target, AvatarIKGoal ikGoal) {
  // Returning here leaves the goal's weights as they were; it does not set them to zero.
  if (!target || !animator) return;
  animator->setIKPositionWeight(ikGoal, 1);
  animator->setIKRotationWeight(ikGoal, 1);
  animator->setIKPosition(ikGoal, target->transform().position());
  animator->setIKRotation(ikGoal, target->transform().rotation());
}

void DriverPoseControl::setHint(GameObject* target, AvatarIKHint hint) {
  // Unlike SetIK this does not test the animator, so the caller must have done so.
  if (!target) return;
  animator->setIKHintPositionWeight(hint, 1);
  animator->setIKHintPosition(hint, target->transform().position());
}

void DriverPoseControl::onAnimatorIK(int layerIndex) {
  if (!animator || !vehicle) return;
  // The velocity is used as an offset, the distance covered in one second: at 8 m/s he looks 8 m
  // ahead, at 30 m/s the limit makes it 20 m. At rest he looks at the vehicle's own position.
  Vector3 ahead = vehicle->body ? Vector3::clampMagnitude(vehicle->body->velocity(), kLookAhead) : Vector3{};
  animator->setLookAtWeight(0.5f);
  animator->setLookAtPosition(vehicle->transform().position() + ahead);
  SetIK(rightHand.get(), AvatarIKGoal::RightHand);
  SetIK(leftHand.get(), AvatarIKGoal::LeftHand);
  SetIK(rightFoot.get(), AvatarIKGoal::RightFoot);
  SetIK(leftFoot.get(), AvatarIKGoal::LeftFoot);
  setHint(rightElbow.get(), AvatarIKHint::RightElbow);
  setHint(leftElbow.get(), AvatarIKHint::LeftElbow);
  setHint(rightKnee.get(), AvatarIKHint::RightKnee);
  setHint(leftKnee.get(), AvatarIKHint::LeftKnee);
}

void DriverPoseControl::fixedUpdate() {
  if (!animator || !vehicle) return;
  float span = max01 - min01;
  float pitch = Vector3::dot(vehicle->transform().forward(), Vector3::up());
  // pitch is the sine of the nose angle. With limits 0 and 1, level gives 0.5, 30 degrees nose up
  // gives 0 and 30 degrees nose down gives 1; steeper angles are clamped. Equal limits would
  // divide by zero, hence the separate case.
  float target = mathf::clamp(span != 0 ? (0.5f - pitch) / span : 0.5f, min01, max01);
  animTime = mathf::lerp(animTime, target, static_cast<float>(world().time().fixedDeltaTime()) * kPoseSpeed);
  // Played anew each step at the computed time, so the clip follows the pitch and does not run by
  // itself.
  animator->play(poseStateName(state), 0, animTime);
  oldState = state;
}

REGISTER_COMPONENT(DriverPoseControl, platform::Component) {
  t.field("animator", &DriverPoseControl::animator)
      .field("vehicle", &DriverPoseControl::vehicle)
      .field("driverIK", &DriverPoseControl::driverIK)
      .field("rightHand", &DriverPoseControl::rightHand)
      .field("leftHand", &DriverPoseControl::leftHand)
      .field("rightElbow", &DriverPoseControl::rightElbow)
      .field("leftElbow", &DriverPoseControl::leftElbow)
      .field("rightFoot", &DriverPoseControl::rightFoot)
      .field("leftFoot", &DriverPoseControl::leftFoot)
      .field("leftKnee", &DriverPoseControl::leftKnee)
      .field("rightKnee", &DriverPoseControl::rightKnee)
      .field("oldState", &DriverPoseControl::oldState)
      .field("state", &DriverPoseControl::state)
      .field("min01", &DriverPoseControl::min01)
      .field("max01", &DriverPoseControl::max01)
      .field("animTime", &DriverPoseControl::animTime)
      .operation("SetIK", &DriverPoseControl::SetIK);
}

}  // namespace game
