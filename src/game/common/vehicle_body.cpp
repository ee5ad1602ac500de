/*
 * Looks up the rigid body on the vehicle object itself and sets its kinematic flag; null is
 * ignored.
 */
#include "game/common/vehicle_body.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace game {

void setVehicleKinematic(platform::GameObject* vehicle, bool kinematic) {
  if (!vehicle) return;
  if (auto* body = vehicle->getComponent<platform::Rigidbody>()) body->setKinematic(kinematic);
}

}  // namespace game
