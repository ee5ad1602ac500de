/*
 * Each late update puts the camera at the current view point, then aims it at a spot ahead of the
 * aircraft. NextView() only changes the index, so the switch shows at the next late update.
 */
#include "platform/packages/flight_view_switcher.h"

#include "platform/core/type_registry.h"

namespace platform {

void FlightViewSwitcher::NextView() {
  if (views.empty()) return;
  current = (current + 1) % static_cast<int>(views.size());
}

void FlightViewSwitcher::lateUpdate() {
  // An index outside the list, or an empty list, leaves the camera as it is.
  if (current < 0 || current >= static_cast<int>(views.size())) return;
  GameObject* view = views[static_cast<size_t>(current)].get();
  if (!view) return;
  GameObject* flown = aircraft ? aircraft.get() : view->parent();
  Transform& camera = transform();
  camera.setPosition(view->transform().position());
  // With neither an aircraft nor a parent there is no nose to aim from, so the view's own rotation
  // serves.
  if (!flown) {
    camera.setRotation(view->transform().rotation());
    return;
  }
  const Transform& plane = flown->transform();
  // The test below compares squared lengths: 1e-6 means within 1 mm, too close to give a
  // direction.
  Vector3 spot = plane.position() + plane.forward() * lookAhead;
  // A view on the line through the spot (a nose camera looking straight ahead) keeps the view's own turn.
  if ((spot - camera.position()).sqrMagnitude() < 1e-6f) camera.setRotation(view->transform().rotation());
  else camera.lookAt(spot);
}

}  // namespace platform

using platform::FlightViewSwitcher;
REGISTER_COMPONENT(FlightViewSwitcher, platform::Component) {
  t.field("views", &FlightViewSwitcher::views)
      .field("aircraft", &FlightViewSwitcher::aircraft)
      .field("lookAhead", &FlightViewSwitcher::lookAhead)
      .field("current", &FlightViewSwitcher::current)
      .operation("NextView", &FlightViewSwitcher::NextView);
}
