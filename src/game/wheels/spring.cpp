/*
 * Stretches a coil between two end pieces. SetParent first hands the pieces to the parts that
 * carry them and arms the coil; lateUpdate then derives its pose from their world positions.
 */
#include "game/wheels/spring.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

using namespace platform;

void Spring::SetParent(GameObject* upDetailParent, GameObject* downDetailParent) {
  if (upDetail && upDetailParent) upDetail->setParent(upDetailParent, true);
  if (downDetail && downDetailParent) downDetail->setParent(downDetailParent, true);
  // Depends on the end pieces alone: a null parent leaves its piece where it was, and the coil
  // still follows.
  hung_ = upDetail && downDetail;
}

void Spring::lateUpdate() {
  if (!hung_ || !upDetail || !downDetail) return;
  Vector3 top = upDetail->transform().position();
  Vector3 bottom = downDetail->transform().position();
  Vector3 along = top - bottom;
  float length = along.magnitude();
  // Ends that coincide give no direction and would divide by zero, so the last pose stays.
  if (length <= 0) return;
  Transform& t = transform();
  t.setPosition((top + bottom) * 0.5f);
  t.setRotation(Quaternion::fromToRotation(Vector3::up(), along / length));
  Vector3 s = t.localScale();
  // Ends 1.5 apart with restLength 2 give a y scale of 0.75; x and z keep their authored scale.
  s.y = restLength > 0 ? length / restLength : 1;
  t.setLocalScale(s);
}

REGISTER_COMPONENT(Spring, platform::Component) {
  t.field("upDetail", &Spring::upDetail)
      .field("downDetail", &Spring::downDetail)
      .field("restLength", &Spring::restLength)
      .operation("SetParent", &Spring::SetParent);
}

}  // namespace game
