#pragma once
// An aileron, elevator or rudder: turns the aft part of the chord of chosen sections of the
// wing on the same object about a hinge line, by the pilot's input.
#include "game/aircraft/controls/input_controller.h"
#include "game/aircraft/flight/aircraft_attachment.h"
#include "game/aircraft/flight/animation_curve.h"
#include "game/aircraft/flight/section_flags.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"

namespace game {

class ControlSurface : public AircraftAttachment {
 public:
  float MaxDeflectionDegrees = 30;
  float RootHingeDistanceFromTrailingEdge = 0.25f;
  float TipHingeDistanceFromTrailingEdge = 0.25f;
  SectionFlags AffectedSections;
  platform::Ref<platform::GameObject> Model;
  platform::Vector3 ModelRotationAxis{-1, 0, 0};
  AnimationCurve InputCurve;
  InputController Controller;
  platform::Vector3 WingRootAileronHingePos{};
  platform::Vector3 WingTipAileronHingePos{};
  platform::Quaternion InitialModelRotation{};
  float CurrentDeflection = 0;

  // Moves the trailing-edge corners C and D of section `SectionIndex` when it carries the
  // surface; A and B stay.
  void ModifyWingGeometry(int SectionIndex, platform::Vector3& PointA, platform::Vector3& PointB,
                          platform::Vector3& PointC, platform::Vector3& PointD);

  void start() override;
  void update() override;
};

}  // namespace game
