/*
 * Splits a wing into sections along its span and applies lift, drag and a pitching moment for each
 * to the aircraft's body. link finds the neighbours once at start; each physics step then rebuilds
 * the planform from the transform and runs the section loop. In the loop a control surface may
 * move the corners first, the relative wind and angle of attack follow, and ground effect scales
 * the coefficients. The corner points are world positions, so they are valid only for the pose
 * they were computed from.
 */
#include "game/aircraft/flight/wing.h"

#include <algorithm>
#include <cmath>

#include "game/aircraft/flight/aerofoil.h"
#include "game/aircraft/flight/aircraft.h"
#include "game/aircraft/flight/aircraft_body.h"
#include "game/aircraft/flight/control_surface.h"
#include "game/aircraft/flight/ground_effect.h"
#include "game/aircraft/flight/prop_wash.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/physics/backend/physics_body.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;
namespace mathf = platform::mathf;

void Wing::link() {
  WingBoxCollider = nullptr;
  // A collider of another shape is logged and leaves WingBoxCollider null; linking goes on.
  if (auto* collider = getComponent<platform::Collider>()) {
    if (auto* box = dynamic_cast<platform::BoxCollider*>(collider)) {
      WingBoxCollider = box;
    } else {
      world().log().error("Wing '" + gameObject().path() + "': its collider must be a box collider");
    }
  }
  platform::GameObject& root = hierarchyRoot(gameObject());
  Parent = rootRigidbody(gameObject());
  ParentAircraft = root.getComponent<Aircraft>();
  AttachedControlSurface = getComponent<ControlSurface>();
  AttachedPropWash = getComponent<PropWash>();
  AttachedGroundEffect = getComponent<GroundEffect>();
}

void Wing::start() { link(); }

// A body set directly takes precedence over the one behind the root's rigid body.
platform::PhysicsBody* Wing::parentBody() const { return body_ ? body_ : bodyOf(Parent.get()); }

void Wing::fixedUpdate() {
  if (auto* body = parentBody()) applyForces(*body);
}

// Brahmagupta's formula, from the side lengths alone: exact when the corners lie on one circle,
// otherwise an upper bound. A square of side 2 has s = 4, a product of 16 and an area of 4. The
// points must go round the outline in order.
float Wing::CalculateArea(Vector3 pointA, Vector3 pointB, Vector3 pointC, Vector3 pointD) {
  float a = (pointB - pointA).magnitude();
  float b = (pointC - pointB).magnitude();
  float c = (pointD - pointC).magnitude();
  float d = (pointA - pointD).magnitude();
  float s = (a + b + c + d) / 2;
  float product = (s - a) * (s - b) * (s - c) * (s - d);
  // Rounding can take a degenerate quadrilateral's product just below zero.
  return product > 0 ? std::sqrt(product) : 0.0f;
}

void Wing::UpdateWingGeometry() {
  const platform::Transform& t = transform();
  Vector3 p = t.position();
  Quaternion rotation = t.rotation();
  Vector3 r = rotation * Vector3::right();
  Vector3 f = rotation * Vector3::forward();
  Vector3 S = t.localScale();
  // Scale x is the span and scale z the root chord. A negative x puts the root on the other side
  // of the centre, which is how a mirrored wing comes about.
  Vector3 rootCentre = p - r * (S.x / 2);
  Vector3 tipCentre = p + r * (S.x / 2) + f * WingTipSweep;
  WingRootLeadingEdge = rootCentre + f * (S.z / 2);
  WingRootTrailingEdge = rootCentre - f * (S.z / 2);
  // The tip chord is a fraction of the root chord: 0.5 with a scale z of 2 gives a tip chord of 1,
  // half of it on each side of the centre.
  Vector3 tipLeading = tipCentre + f * (WingTipWidthZeroToOne * S.z / 2);
  Vector3 tipTrailing = tipCentre - f * (WingTipWidthZeroToOne * S.z / 2);
  // Twists the tip about the span axis; measuring both edges from tipCentre keeps the tip in
  // place.
  Vector3 rotated = Quaternion::angleAxis(WingTipAngle, rotation * Vector3{1, 0, 0}) * (tipLeading - tipTrailing);
  WingTipTrailingEdge = tipCentre - rotated / 2;
  WingTipLeadingEdge = tipCentre + rotated / 2;
  // The chord position counts from the trailing edge: 0 is the trailing edge, 1 the leading edge,
  // so 0.75 lies a quarter chord behind the front.
  RootLiftPosition = WingRootTrailingEdge + (WingRootLeadingEdge - WingRootTrailingEdge) * LiftLineChordPosition;
  TipLiftPosition = WingTipTrailingEdge + (WingTipLeadingEdge - WingTipTrailingEdge) * LiftLineChordPosition;
  WingArea = CalculateArea(WingRootLeadingEdge, WingTipLeadingEdge, WingTipTrailingEdge, WingRootTrailingEdge);
}

void Wing::applyForces(platform::PhysicsBody& body) {
  // The body has moved since the last step, so the corners must be rebuilt before they are used.
  UpdateWingGeometry();
  const Vector3 r = transform().right();
  const bool mirrored = transform().localScale().x < 0;
  const Vector3 bodyVelocity = body.velocity();
  const Vector3 omega = body.angularVelocity();
  const Vector3 centreOfMass = body.worldCenterOfMass();
  // Scales the wind caused by the body's rotation; a wing without an aircraft gets it in full.
  const float damping = ParentAircraft ? ParentAircraft->RollwiseDamping : 1.0f;
  ControlSurface* surface = AttachedControlSurface.get();
  PropWash* wash = AttachedPropWash.get();
  GroundEffect* ground = AttachedGroundEffect.get();
  const game::Aerofoil* profile = Aerofoil.get();
  // The air is blown opposite to the thrust, hence the minus sign.
  const Vector3 washAir = wash && wash->PropWashSource ? -wash->GetPropWash() * wash->PropWashStrength : Vector3{};

  if (ground) {
    // Every section's probe starts inside the planform; a deflected surface moves the trailing
    // corners by at most a chord.
    const float margin = std::max((WingRootLeadingEdge - WingRootTrailingEdge).magnitude(),
                                  (WingTipLeadingEdge - WingTipTrailingEdge).magnitude());
    const Vector3 lo = Vector3::min(Vector3::min(WingRootLeadingEdge, WingRootTrailingEdge),
                                    Vector3::min(WingTipLeadingEdge, WingTipTrailingEdge));
    const Vector3 hi = Vector3::max(Vector3::max(WingRootLeadingEdge, WingRootTrailingEdge),
                                    Vector3::max(WingTipLeadingEdge, WingTipTrailingEdge));
    ground->prepareProbes(lo - Vector3{margin, margin, margin}, hi + Vector3{margin, margin, margin});
  }
  const int N = SectionCount;
  for (int i = 0; i < N; ++i) {
    // The cast forces float division; of 4 sections, number 1 covers 0.25 to 0.5 of the span.
    // Neighbours share an edge until a control surface moves it.
    const float t0 = static_cast<float>(i) / N, t1 = static_cast<float>(i + 1) / N;
    Vector3 A = WingRootLeadingEdge + (WingTipLeadingEdge - WingRootLeadingEdge) * t0;
    Vector3 B = WingRootLeadingEdge + (WingTipLeadingEdge - WingRootLeadingEdge) * t1;
    Vector3 C = WingRootTrailingEdge + (WingTipTrailingEdge - WingRootTrailingEdge) * t1;
    Vector3 D = WingRootTrailingEdge + (WingTipTrailingEdge - WingRootTrailingEdge) * t0;
    // Must come before the lift points, chord and area, which are all derived from the moved
    // corners.
    if (surface) surface->ModifyWingGeometry(i, A, B, C, D);

    const Vector3 P1 = D + (A - D) * LiftLineChordPosition;
    const Vector3 P2 = C + (B - C) * LiftLineChordPosition;
    const Vector3 centre = (P1 + P2) * 0.5f;
    const Vector3 midLE = (A + B) * 0.5f, midTE = (D + C) * 0.5f;
    const Vector3 chord = midLE - midTE;
    const float chordLength = chord.magnitude();
    // A section without depth gets a zero direction instead of a division by zero.
    const Vector3 chordDir = chordLength > 0 ? chord / chordLength : Vector3{};

    // Relative wind: the body's motion, its rotation about the centre of mass, the wash.
    Vector3 air = -bodyVelocity;
    const Vector3 rArm = centre - centreOfMass;
    // (w/|w| x r/|r|) x -(|w| |r|) is -(w x r), zero when either is.
    air += Vector3::cross(omega, rArm) * -damping;
    if (wash && wash->PropWashSource && sectionFlag(wash->AffectedSections, i)) air += washAir;
    // Removes the flow along the span, leaving only the wind across the section to make force. The
    // lift direction below relies on this.
    air -= r * Vector3::dot(r, air);

    // One square root serves the wind's direction, its speed and the lift direction.
    const float V2 = air.sqrMagnitude();
    const float V = std::sqrt(V2);
    // In nearly still air the inverse is zero, which makes the wind and lift directions zero and
    // so both forces as well.
    const float invV = V > 1e-5f ? 1 / V : 0.0f;
    const Vector3 airDir = air * invV;
    // acos gives 0 to 180 degrees without a sign, and the clamp keeps rounding from pushing its
    // argument out of range. The field is rewritten for each section, so after the loop it holds
    // the last one's angle.
    AngleOfAttack = std::acos(mathf::clamp(Vector3::dot(chordDir, -airDir), -1.0f, 1.0f)) * Rad2Deg;
    // The normal of the section's upper side; only the sign of its dot product with the wind
    // counts, so it needs no normalising.
    Vector3 n = Vector3::cross(chordDir, P2 - P1);
    // On a mirrored wing root to tip runs the other way, which would turn the normal to the
    // underside.
    if (mirrored) n = -n;
    // Wind reaching the section from above gives a negative angle, and with it the curves are read
    // on their negative side.
    if (Vector3::dot(n, airDir) < 0) AngleOfAttack = -AngleOfAttack;

    float clMultiplier = 1, cdMultiplier = 1;
    if (ground) ground->GetGroundEffectCoefficients(A, B, C, D, clMultiplier, cdMultiplier);

    const float area = CalculateArea(A, B, C, D);
    float lift, drag, cm;
    // Without a profile the section is a flat plate: lift grows in proportion to the angle in
    // radians (5 degrees is about 0.087), drag uses the constant CDOverride and there is no
    // moment. CDOverride has no effect once a profile is set.
    if (!profile) {
      lift = V2 * clMultiplier * (AngleOfAttack * Deg2Rad * FlatPlateLiftSlope) * area * 0.5f * AirDensity;
      drag = area * V2 * CDOverride * cdMultiplier * 0.5f * AirDensity;
      cm = 0;
    } else {
      // The usual half density times speed squared times area; V2 is already squared, so no
      // further speed factor belongs here.
      lift = V2 * profile->CL.Evaluate(AngleOfAttack) * clMultiplier * area * 0.5f * AirDensity;
      drag = area * V2 * profile->CD.Evaluate(AngleOfAttack) * cdMultiplier * 0.5f * AirDensity;
      cm = profile->CM.Evaluate(AngleOfAttack);
    }
    // r is a unit vector across the wind (its spanwise part is gone), so |r x air| = |air|.
    const Vector3 liftDir = Vector3::cross(r, air) * invV;
    const Vector3 liftForce = liftDir * lift;
    const Vector3 dragForce = airDir * drag;
    const float moment = cm * chordLength * V2 * 0.645f * area;
    // Lift and drag act at the same point: one application carries both.
    body.addForceAtPosition(liftForce + dragForce, centre);
    // The torque axis is built from the chord and the lift direction, so zero lift leaves no axis
    // to turn about.
    if (moment != 0 && lift != 0) {
      // liftForce normalised is liftDir turned by the sign of the lift.
      const Vector3 torque = Vector3::cross(chordDir, lift > 0 ? liftDir : -liftDir).normalized() * moment;
      body.addTorque(torque);
    }
  }
  // The gathered set fits only this step's box, so it is dropped before the wing moves again.
  if (ground) ground->finishProbes();
}

}  // namespace game

using game::Wing;
// WingArea, AngleOfAttack, the corners and the lift positions are results that the physics step
// overwrites; the remaining fields are settings. The components found by link are not registered.
REGISTER_COMPONENT(Wing, game::AircraftAttachment) {
  t.field("Aerofoil", &Wing::Aerofoil)
      .field("SectionCount", &Wing::SectionCount)
      .field("WingTipWidthZeroToOne", &Wing::WingTipWidthZeroToOne)
      .field("WingTipSweep", &Wing::WingTipSweep)
      .field("WingTipAngle", &Wing::WingTipAngle)
      .field("CDOverride", &Wing::CDOverride)
      .field("WingArea", &Wing::WingArea)
      .field("AngleOfAttack", &Wing::AngleOfAttack)
      .field("WingRootLeadingEdge", &Wing::WingRootLeadingEdge)
      .field("WingRootTrailingEdge", &Wing::WingRootTrailingEdge)
      .field("WingTipLeadingEdge", &Wing::WingTipLeadingEdge)
      .field("WingTipTrailingEdge", &Wing::WingTipTrailingEdge)
      .field("RootLiftPosition", &Wing::RootLiftPosition)
      .field("TipLiftPosition", &Wing::TipLiftPosition)
      .field("LiftLineChordPosition", &Wing::LiftLineChordPosition);
}
