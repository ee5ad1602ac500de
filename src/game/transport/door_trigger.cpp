/*
 * Each update first looks for a press that began in this frame and, if its ray hits this door,
 * flips isOpened and sets the target angle from it. The easing then runs on every frame, tapped or
 * not. It starts from the transform's current rotation, so a tap in mid-swing only changes where
 * the next step heads.
 */
#include "game/transport/door_trigger.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/screen.h"

namespace game {

bool DoorTrigger::tappedThisFrame() {
  platform::Input& input = world().system<platform::Input>();
  platform::Vector2 pointer;
  if (input.getMouseButtonDown(0)) {
    pointer = input.mousePosition();
  } else if (input.touchCount() > 0 && input.getTouch(0).phase == platform::TouchPhase::Began) {
    pointer = input.getTouch(0).position;
  } else {
    return false;
  }
  platform::Camera* camera = platform::Camera::main(world());
  if (!camera) return false;
  // The ray from the camera through the pointer: pixels from the bottom left to the view frustum.
  platform::Screen& screen = world().system<platform::Screen>();
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  const float tanHalf = std::tan(camera->fieldOfView * 0.5f * platform::mathf::deg2Rad);
  // At depth 1 the view reaches tanHalf up and tanHalf * w / h sideways. A pointer at mid-screen
  // gives 0, 0, straight ahead; one at the right edge gives 2 * w / w - 1 = 1, the full
  // half-width.
  const platform::Vector3 local{(2 * pointer.x / w - 1) * tanHalf * (w / h), (2 * pointer.y / h - 1) * tanHalf, 1};
  const platform::Transform& ct = camera->transform();
  platform::RaycastHit hit;
  if (!world().system<platform::Physics>().raycast(ct.position(), ct.rotation() * local.normalized(), hit,
                                                   camera->farClipPlane))
    return false;
  // The collider must sit on this very object; a hit on a child's collider does not count.
  return hit.collider && &hit.collider->gameObject() == &gameObject();
}

void DoorTrigger::update() {
  if (tappedThisFrame()) {
    isOpened = !isOpened;
    angle = isOpened ? 40.0f : 0.0f;
  }
  platform::Transform& t = transform();
  // A 0.02 s frame gives 0.1, a tenth of the remaining turn, so the door slows as it nears the
  // angle.
  const float f = 5 * static_cast<float>(world().time().deltaTime());
  t.setLocalRotation(platform::Quaternion::lerp(t.localRotation(), platform::Quaternion::euler(0, 0, angle), f));
}

}  // namespace game

using game::DoorTrigger;
REGISTER_COMPONENT(DoorTrigger, platform::Component) {
  t.field("isOpened", &DoorTrigger::isOpened).field("angle", &DoorTrigger::angle);
}
