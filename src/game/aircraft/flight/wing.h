#pragma once
// A lifting surface (wing, tail plane or fin) on its own object under the aircraft root. The
// object's transform is the planform: position its centre, right axis along the span from root
// to tip, forward axis from trailing to leading edge, scale x the span and scale z the root
// chord (metres). Every physics step the planform is cut into spanwise sections; each section's
// relative wind, angle of attack and coefficients give lift, drag and pitching moment, applied
// to the root's rigid body.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

#include "game/aircraft/flight/aircraft_attachment.h"

namespace platform {
class BoxCollider;
class PhysicsBody;
class PhysicsScene;
class Rigidbody;
}  // namespace platform

namespace game {

class Aerofoil;
class Aircraft;
class ControlSurface;
class GroundEffect;
class PropWash;

class Wing : public AircraftAttachment {
 public:
  static constexpr float AirDensity = 1.29f;
  static constexpr float FlatPlateLiftSlope = 6.2831855f;  // per radian
  static constexpr float Deg2Rad = 0.01745329f;
  static constexpr float Rad2Deg = 57.29578f;

  platform::Ref<game::Aerofoil> Aerofoil;
  int SectionCount = 10;
  float WingTipWidthZeroToOne = 1;
  float WingTipSweep = 0;
  float WingTipAngle = 0;
  float CDOverride = 0.045f;
  float WingArea = 0;
  float AngleOfAttack = 0;
  platform::Ref<platform::BoxCollider> WingBoxCollider;
  platform::Vector3 WingRootLeadingEdge{}, WingRootTrailingEdge{}, WingTipLeadingEdge{}, WingTipTrailingEdge{};
  platform::Vector3 RootLiftPosition{}, TipLiftPosition{};
  float LiftLineChordPosition = 0.75f;
  platform::Ref<Aircraft> ParentAircraft;
  platform::Ref<ControlSurface> AttachedControlSurface;
  platform::Ref<PropWash> AttachedPropWash;
  platform::Ref<GroundEffect> AttachedGroundEffect;

  void UpdateWingGeometry();
  // Area of the quadrilateral A-B-C-D by Brahmagupta's formula.
  static float CalculateArea(platform::Vector3 pointA, platform::Vector3 pointB, platform::Vector3 pointC,
                             platform::Vector3 pointD);

  // One evaluation of every section against `body`: the work of a physics step. Allocates
  // nothing.
  void applyForces(platform::PhysicsBody& body);

  // The root's rigid body, found at start.
  platform::Ref<platform::Rigidbody> Parent;
  // The body acted on: Parent's, unless one was set.
  platform::PhysicsBody* parentBody() const;
  void setParentBody(platform::PhysicsBody* body) { body_ = body; }
  // Looks up the root's body and aircraft and the attached parts; start() does this.
  void link();

  void start() override;
  void fixedUpdate() override;

 private:
  platform::PhysicsBody* body_ = nullptr;
};

}  // namespace game
