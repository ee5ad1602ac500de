#pragma once
// Freezing a vehicle: its rigid body becomes kinematic (held where it is) or dynamic again; a
// vehicle without a rigid body is left alone.
namespace platform {
class GameObject;
}

namespace game {

void setVehicleKinematic(platform::GameObject* vehicle, bool kinematic);

}  // namespace game
