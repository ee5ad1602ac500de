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

void ChaseCamera::lateUpdate() {
  GameObject* car = playerCar.get();
  if (!car) return;
  DampedFollow{distance, height, heightDamping, rotationDamping}.step(
      transform(), car->transform(), static_cast<float>(world().time().deltaTime()));
}

}  // namespace platform

using platform::ChaseCamera;
REGISTER_COMPONENT(ChaseCamera, platform::Component) {
  t.field("playerCar", &ChaseCamera::playerCar)
      .field("distance", &ChaseCamera::distance)
      .field("height", &ChaseCamera::height)
      .field("heightDamping", &ChaseCamera::heightDamping)
      .field("rotationDamping", &ChaseCamera::rotationDamping);
}
