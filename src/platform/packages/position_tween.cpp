/*
 * Adds up frame time and places the object at the matching share of the way; past the end it keeps
 * writing `to`.
 */
#include "platform/packages/position_tween.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

namespace platform {

void PositionTween::ResetToBeginning() {
  elapsed = 0;
  transform().setLocalPosition(from);
}

void PositionTween::update() {
  elapsed += static_cast<float>(world().time().deltaTime());
  // With a duration of 2, an elapsed 0.5 gives 0.25. A duration of 0 or less jumps to the end
  // without dividing.
  const float t = duration > 0 ? mathf::clamp01(elapsed / duration) : 1.0f;
  transform().setLocalPosition(Vector3::lerp(from, to, t));
}

}  // namespace platform

using platform::PositionTween;
REGISTER_COMPONENT(PositionTween, platform::Component) {
  t.field("from", &PositionTween::from)
      .field("to", &PositionTween::to)
      .field("duration", &PositionTween::duration)
      .operation("ResetToBeginning", &PositionTween::ResetToBeginning);
}
