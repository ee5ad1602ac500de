#pragma once
// A cockpit needle: maps one of the aircraft's readings from [MinValue, MaxValue] onto a turn
// between MinAngleDegrees and MaxAngleDegrees about its axis.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/quaternion.h"

namespace game {

class Aircraft;

class NeedleInstrument : public platform::Component {
 public:
  enum class InstrumentSource {
    AirspeedKnots = 0,
    AltitudeThousandsFeet = 1,
    AltitudeHundredsFeet = 2,
    RateOfClimbFPM = 3,
    EngineRPM = 4,
    Heading = 5,
    Bank = 6,
  };

  InstrumentSource Source = InstrumentSource::AirspeedKnots;
  float MinValue = 0, MaxValue = 1;
  float MinAngleDegrees = 0, MaxAngleDegrees = 360;
  platform::Vector3 RotationAxis{0, 0, 1};
  platform::Quaternion InitialRotation{};
  platform::Ref<Aircraft> Parent;

  // The value shown for `Source`.
  float reading() const;
  // The needle's turn from its initial pose for `value`.
  float angleFor(float value) const;

  void start() override;
  void update() override;
};

}  // namespace game
