#pragma once
// The base of every part that hangs under an aircraft root. Only controllable parts react to
// the pilot's inputs.
#include "platform/core/component.h"

namespace game {

class AircraftAttachment : public platform::Component {
 public:
  bool Controllable = false;
};

}  // namespace game
