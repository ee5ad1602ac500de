/*
 * start fixes the pivot: the target's position is copied once, or the stored `point` serves when
 * there is no target. fixedUpdate then compares the scaled drag with the last one and rotates only
 * on a difference.
 */
#include "game/transport/ad_camera.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void AdCamera::start() {
  if (target) point = target->transform().position();
  transform().lookAt(point);
}

void AdCamera::fixedUpdate() {
  if (!touchPad) return;
  const platform::Vector2 d = touchPad->GetDirection();
  const float v = d.y * speed;
  // A drag held at 0.5 with speed 1 gives one 5 degree step, then none until the value changes.
  if (v == currentTranslation) return;
  currentTranslation = v;
  transform().rotateAround(point, platform::Vector3::up(), d.y < 0 ? -5.0f : 5.0f);
}

}  // namespace game

using game::AdCamera;
REGISTER_COMPONENT(AdCamera, platform::Component) {
  t.field("touchPad", &AdCamera::touchPad)
      .field("speed", &AdCamera::speed)
      .field("rotationSpeed", &AdCamera::rotationSpeed)
      .field("target", &AdCamera::target)
      .field("currentTranslation", &AdCamera::currentTranslation)
      .field("point", &AdCamera::point);
}
