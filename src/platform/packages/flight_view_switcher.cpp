#include "platform/packages/flight_view_switcher.h"

#include "platform/core/type_registry.h"

namespace platform {

void FlightViewSwitcher::NextView() {
  if (views.empty()) return;
  current = (current + 1) % static_cast<int>(views.size());
}

}  // namespace platform

using platform::FlightViewSwitcher;
REGISTER_COMPONENT(FlightViewSwitcher, platform::Component) {
  t.field("views", &FlightViewSwitcher::views)
      .field("current", &FlightViewSwitcher::current)
      .operation("NextView", &FlightViewSwitcher::NextView);
}
