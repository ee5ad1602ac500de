/*
 * Registers the scroll view's fields and moves its position within limits, one axis at a time.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/core/type_registry.h"
#include "platform/math/mathf.h"

namespace platform {

REGISTER_COMPONENT(ScrollRect, Component) {
  t.field("content", &ScrollRect::content)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("normalizedPosition", &ScrollRect::normalizedPosition);
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
  // With vertical false, (1.5, 0.2) sets x to 1 and leaves y as it was.
  if (horizontal) normalizedPosition.x = mathf::clamp01(p.x);
  if (vertical) normalizedPosition.y = mathf::clamp01(p.y);
}

}  // namespace platform
