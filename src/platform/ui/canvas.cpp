/*
 * Registers the canvas component with its sorting order as a field.
 */
#include "platform/ui/canvas.h"

#include "platform/core/type_registry.h"

namespace platform {

REGISTER_COMPONENT(Canvas, Component) { t.field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace platform
