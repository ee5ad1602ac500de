#pragma once
// Opens the mission-failed panel: the failure operation of the mission dialogs on the object
// tagged "MainCamera". Later calls in a scene only reset the camera there, so every fail path
// may fire more than once.
namespace platform {
class World;
}

namespace game {

void openFailedPanel(platform::World& world);

}  // namespace game
