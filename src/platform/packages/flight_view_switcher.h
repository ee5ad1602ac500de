#pragma once
// The flight package's camera views on the main camera: while enabled, it carries its camera on
// the current view point of the flown aircraft after every frame (at the point, looking at a
// spot `lookAhead` metres ahead of the aircraft's nose, world up), and the camera button cycles
// the views. A view point is an object that moves with the aircraft (a child of it); the
// aircraft is `aircraft`, or when none is set the view point's parent.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class FlightViewSwitcher : public Component {
 public:
  std::vector<Ref<GameObject>> views;  // camera points of the aircraft
  Ref<GameObject> aircraft;            // the flown aircraft; none: each view's parent
  float lookAhead = 20;                // metres ahead of the nose the camera looks at
  int current = 0;

  // The next view (bound to the camera button).
  void NextView();
  void lateUpdate() override;
};

}  // namespace platform
