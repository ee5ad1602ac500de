/*
 * Registers the followed object and the zoom by name; no map is drawn here.
 */
#include "platform/packages/minimap_controller.h"

#include "platform/core/type_registry.h"

using platform::MinimapController;
REGISTER_COMPONENT(MinimapController, platform::Component) {
  t.field("target", &MinimapController::target).field("zoom", &MinimapController::zoom);
}
