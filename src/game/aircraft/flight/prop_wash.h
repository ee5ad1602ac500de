#pragma once
// The airflow behind a propeller, added to chosen sections of the wing on the same object.
#include "game/aircraft/flight/aircraft_attachment.h"
#include "game/aircraft/flight/section_flags.h"
#include "platform/core/object.h"
#include "platform/math/vector3.h"

namespace game {

class Engine;

class PropWash : public AircraftAttachment {
 public:
  SectionFlags AffectedSections;
  platform::Ref<Engine> PropWashSource;
  float PropWashStrength = 0.01f;

  // The source engine's thrust; zero without a source.
  platform::Vector3 GetPropWash() const;
};

}  // namespace game
