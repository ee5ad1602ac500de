/*
 * Pointer events set the raw direction, and GetDirection moves smoothDirection one step towards
 * it. The smoothing therefore advances per call, not per second, and two callers in one frame
 * would double its pace.
 */
#include "game/transport/simple_touch_pad.h"

#include "platform/core/type_registry.h"

namespace game {

using platform::Vector2;

void SimpleTouchPad::awake() {
  direction = Vector2{0, 0};
  touched = false;
}

void SimpleTouchPad::onPointerDown(const platform::PointerEventData& event) {
  if (touched) return;
  touched = true;
  pointerId = event.pointerId;
  origin = event.position;
}

void SimpleTouchPad::onDrag(const platform::PointerEventData& event) {
  if (!touched || event.pointerId != pointerId) return;
  // Normalised, so the length of the drag does not matter, only its direction.
  direction = (event.position - origin).normalized();
}

void SimpleTouchPad::onPointerUp(const platform::PointerEventData& event) {
  if (!touched || event.pointerId != pointerId) return;
  // Only the raw direction drops to zero; with smoothing at 0.1, a full deflection takes ten
  // queries to fade out.
  direction = Vector2{0, 0};
  touched = false;
}

Vector2 SimpleTouchPad::GetDirection() {
  smoothDirection = Vector2::moveTowards(smoothDirection, direction, smoothing);
  return smoothDirection;
}

}  // namespace game

using game::SimpleTouchPad;
REGISTER_COMPONENT(SimpleTouchPad, platform::Component) {
  t.field("smoothing", &SimpleTouchPad::smoothing)
      .field("origin", &SimpleTouchPad::origin)
      .field("direction", &SimpleTouchPad::direction)
      .field("smoothDirection", &SimpleTouchPad::smoothDirection)
      .field("touched", &SimpleTouchPad::touched)
      .field("pointerId", &SimpleTouchPad::pointerId);
}
