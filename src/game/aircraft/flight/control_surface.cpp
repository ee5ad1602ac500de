/*
 * Turns pilot input into a deflection angle, which poses the visible model and bends wing
 * sections. The angle is computed in update and kept in CurrentDeflection; ModifyWingGeometry then
 * applies the latest value to the corner points the caller passes in, changing them in place.
 */
#include "game/aircraft/flight/control_surface.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using platform::Quaternion;
using platform::Vector3;

void ControlSurface::start() {
  ModelRotationAxis = ModelRotationAxis.normalized();
  if (auto* m = Model.get()) InitialModelRotation = m->transform().localRotation();
}

void ControlSurface::update() {
  float input = Controller.GetAxisInput(world());
  // The curve sees only the size of the input and the sign is put back afterwards, so one curve
  // over 0 to 1 serves both directions. With a straight curve from (0, 0) to (1, 1), input -0.5
  // gives -15 of the default 30 degrees. When not controllable, the last deflection holds.
  if (Controllable)
    CurrentDeflection = InputCurve.Evaluate(std::fabs(input)) * platform::mathf::sign(input) * MaxDeflectionDegrees;
  if (auto* m = Model.get())
    m->transform().setLocalRotation(InitialModelRotation * Quaternion::angleAxis(CurrentDeflection, ModelRotationAxis));
}

void ControlSurface::ModifyWingGeometry(int SectionIndex, Vector3& PointA, Vector3& PointB, Vector3& PointC,
                                        Vector3& PointD) {
  if (!sectionFlag(AffectedSections, SectionIndex)) return;
  // The hinge lies a fraction of the chord ahead of the trailing edge: for a chord of 2 and 0.25,
  // it is 0.5 from D towards A.
  WingRootAileronHingePos = PointD + (PointA - PointD) * RootHingeDistanceFromTrailingEdge;
  WingTipAileronHingePos = PointC + (PointB - PointC) * TipHingeDistanceFromTrailingEdge;
  if (CurrentDeflection == 0) return;  // no turn: C and D stay where they are
  // angleAxis normalises the hinge axis itself.
  Quaternion q = Quaternion::angleAxis(CurrentDeflection, WingTipAileronHingePos - WingRootAileronHingePos);
  // Each corner is turned relative to its own hinge point, which keeps its distance from the
  // hinge. Both use the same rotation.
  PointD = WingRootAileronHingePos + q * (PointD - WingRootAileronHingePos);
  PointC = WingTipAileronHingePos + q * (PointC - WingTipAileronHingePos);
}

}  // namespace game

using game::ControlSurface;
REGISTER_COMPONENT(ControlSurface, game::AircraftAttachment) {
  t.field("MaxDeflectionDegrees", &ControlSurface::MaxDeflectionDegrees)
      .field("RootHingeDistanceFromTrailingEdge", &ControlSurface::RootHingeDistanceFromTrailingEdge)
      .field("TipHingeDistanceFromTrailingEdge", &ControlSurface::TipHingeDistanceFromTrailingEdge)
      .field("AffectedSections", &ControlSurface::AffectedSections)
      .field("Model", &ControlSurface::Model)
      .field("ModelRotationAxis", &ControlSurface::ModelRotationAxis)
      .field("InputCurve", &ControlSurface::InputCurve)
      .field("Controller", &ControlSurface::Controller)
      .field("WingRootAileronHingePos", &ControlSurface::WingRootAileronHingePos)
      .field("WingTipAileronHingePos", &ControlSurface::WingTipAileronHingePos)
      .field("InitialModelRotation", &ControlSurface::InitialModelRotation)
      .field("CurrentDeflection", &ControlSurface::CurrentDeflection);
}
