/*
 * Turns the player car's entry into a single report to the CarController.
 */
#include "game/transport/parking_point.h"

#include "game/common/scene_objects.h"
#include "game/transport/car_controller.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace game {

void ParkingPoint::onTriggerEnter(platform::Collider& other) {
  if (!other.compareTag("Player") || !gameObject().activeInHierarchy()) return;
  // Hidden before the report, so if the controller shows this point again during the call, that is
  // not undone.
  gameObject().setActive(false);
  if (auto* loading = componentOnTagged<CarController>(world(), "MainCamera")) loading->onupdatecarcontrol();
}

}  // namespace game

using game::ParkingPoint;
REGISTER_COMPONENT(ParkingPoint, platform::Component) {}
