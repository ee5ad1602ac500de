/*
 * Each late update scales the base distance and height by the chosen view and passes them to a
 * temporary DampedFollow, which moves the camera. Damping keeps no state of its own between
 * frames: it starts from the camera's current pose.
 */
#include "platform/packages/chase_camera.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/packages/damped_follow.h"

namespace platform {

void ChaseCamera::setTarget(GameObject* vehicle, float d, float h) {
  playerCar = vehicle;
  distance = d;
  height = h;
}

void ChaseCamera::changeCamera() { cameraMode = (cameraMode + 1) % kCameraModes; }

void ChaseCamera::lateUpdate() {
  GameObject* car = playerCar.get();
  if (!car) return;
  struct View {
    float distance, height;
  };
  // Factors on distance and height, not metres: with the defaults 6 and 2, mode 1 gives 12 and 5,
  // mode 2 gives 3.6 and 1.
  static constexpr View kViews[kCameraModes] = {{1, 1}, {2, 2.5f}, {0.6f, 0.5f}};
  // `cameraMode` is a public field, so a value out of range uses view 0 instead of indexing past
  // the table.
  const View& view = kViews[cameraMode >= 0 && cameraMode < kCameraModes ? cameraMode : 0];
  DampedFollow{distance * view.distance, height * view.height, heightDamping, rotationDamping}.step(
      transform(), car->transform(), static_cast<float>(world().time().deltaTime()));
}

}  // namespace platform

using platform::ChaseCamera;
REGISTER_COMPONENT(ChaseCamera, platform::Component) {
  t.field("playerCar", &ChaseCamera::playerCar)
      .field("distance", &ChaseCamera::distance)
      .field("height", &ChaseCamera::height)
      .field("heightDamping", &ChaseCamera::heightDamping)
      .field("rotationDamping", &ChaseCamera::rotationDamping)
      .field("cameraMode", &ChaseCamera::cameraMode)
      .operation("changeCamera", &ChaseCamera::changeCamera);
}
