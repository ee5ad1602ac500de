/*
 * Turns one reading of the root's Aircraft into a needle angle each frame. start() stores the unit
 * axis, the rest pose and the Aircraft; update() then passes reading() through angleFor() and
 * applies the turn to the rest pose, not to the current one, so turns do not add up over frames.
 */
#include "game/aircraft/instruments/needle_instrument.h"

#include <cmath>

#include "game/aircraft/flight/aircraft.h"
#include "game/aircraft/flight/aircraft_body.h"
#include "platform/core/type_registry.h"
#include "platform/math/mathf.h"

namespace game {

namespace mathf = platform::mathf;

namespace {
// a - floor(a / 10) * 10: negative values wrap into [0, 10).
float modulo10(float a) { return a - std::floor(a / 10) * 10; }
}  // namespace

void NeedleInstrument::start() {
  RotationAxis = RotationAxis.normalized();
  InitialRotation = transform().localRotation();
  Parent = hierarchyRoot(gameObject()).getComponent<Aircraft>();
}

float NeedleInstrument::reading() const {
  const Aircraft* a = Parent.get();
  if (!a) return 0;
  switch (Source) {
    case InstrumentSource::AirspeedKnots: return a->GetAirspeedKnots();
    // Wraps onto a ten-unit dial: 12.5 reads 2.5 and -1 reads 9.
    case InstrumentSource::AltitudeThousandsFeet: return modulo10(a->GetAltitudeThousandsFeet());
    case InstrumentSource::AltitudeHundredsFeet: return modulo10(a->GetAltitudeHundredsFeet());
    case InstrumentSource::RateOfClimbFPM: return a->GetRateOfClimbFPM();
    case InstrumentSource::EngineRPM: return a->GetEngineRPM(0);
    case InstrumentSource::Heading: return a->GetHeadingDegrees();
    case InstrumentSource::Bank: {
      float bank = a->GetBankDegrees();
      // Bank above 180 becomes negative, so 350 reads -10 and the needle can swing to both sides
      // of zero.
      return bank > 180 ? bank - 360 : bank;
    }
  }
  return 0;
}

float NeedleInstrument::angleFor(float value) const {
  // MaxValue must differ from MinValue, as their difference is the divisor. With values 0 to 200
  // and angles 0 to 360, 50 gives 0.25 and 90 degrees, while 250 is held at 360.
  float fraction =
      mathf::clamp((mathf::clamp(value, MinValue, MaxValue) - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
  return MinAngleDegrees + fraction * (MaxAngleDegrees - MinAngleDegrees);
}

void NeedleInstrument::update() {
  if (!Parent) return;
  transform().setLocalRotation(InitialRotation * platform::Quaternion::angleAxis(angleFor(reading()), RotationAxis));
}

}  // namespace game

using game::NeedleInstrument;
REGISTER_COMPONENT(NeedleInstrument, platform::Component) {
  t.field("Source", &NeedleInstrument::Source)
      .field("MinValue", &NeedleInstrument::MinValue)
      .field("MaxValue", &NeedleInstrument::MaxValue)
      .field("MinAngleDegrees", &NeedleInstrument::MinAngleDegrees)
      .field("MaxAngleDegrees", &NeedleInstrument::MaxAngleDegrees)
      .field("RotationAxis", &NeedleInstrument::RotationAxis)
      .field("InitialRotation", &NeedleInstrument::InitialRotation);
}
