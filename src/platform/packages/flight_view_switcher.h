#pragma once
// The flight package's camera views on the main camera: while enabled, the camera button cycles
// the views of the flown aircraft.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class FlightViewSwitcher : public Component {
 public:
  std::vector<Ref<GameObject>> views;  // camera points of the aircraft
  int current = 0;

  // The next view (bound to the camera button).
  void NextView();
};

}  // namespace platform
