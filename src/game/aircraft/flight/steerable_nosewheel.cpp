/*
 * Turns the steering input into one angle each update and gives it to the object, its wheel
 * collider and an optional model. The starting rotations taken in start are the zero position for
 * all later turns.
 */
#include "game/aircraft/flight/steerable_nosewheel.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/wheel_collider.h"

namespace game {

using platform::Quaternion;

void SteerableNosewheel::start() {
  InitialRotation = transform().localRotation();
  if (auto* m = Model.get()) InitialModelRotation = m->transform().localRotation();
  // Unit axes are needed both for the rotations and for SteerAxis.y, which scales the collider's
  // angle.
  SteerAxis = SteerAxis.normalized();
  ModelRotationAxis = ModelRotationAxis.normalized();
}

void SteerableNosewheel::update() {
  float angle = Controller.GetAxisInput(world()) * MaxDeflectionDegrees;
  // The turn is applied to the starting rotation, not the current one, so it does not add up over
  // frames: an input of 0.5 at 90 degrees gives 45 each time.
  transform().setLocalRotation(InitialRotation * Quaternion::angleAxis(angle, SteerAxis));
  // Wheel colliders steer by their steering angle about the body's up axis, not by the pose of
  // their object: hand them the same turn.
  if (auto* wheel = getComponent<platform::WheelCollider>()) wheel->steerAngle = angle * SteerAxis.y;
  if (auto* m = Model.get())
    m->transform().setLocalRotation(InitialModelRotation * Quaternion::angleAxis(angle, ModelRotationAxis));
}

}  // namespace game

using game::SteerableNosewheel;
// InitialRotation is registered but start overwrites it, as it does InitialModelRotation when a
// model is set.
REGISTER_COMPONENT(SteerableNosewheel, platform::Component) {
  t.field("MaxDeflectionDegrees", &SteerableNosewheel::MaxDeflectionDegrees)
      .field("SteerAxis", &SteerableNosewheel::SteerAxis)
      .field("Model", &SteerableNosewheel::Model)
      .field("ModelRotationAxis", &SteerableNosewheel::ModelRotationAxis)
      .field("Controller", &SteerableNosewheel::Controller)
      .field("InitialRotation", &SteerableNosewheel::InitialRotation)
      .field("InitialModelRotation", &SteerableNosewheel::InitialModelRotation);
}
