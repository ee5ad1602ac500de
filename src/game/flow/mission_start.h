#pragma once
// The start of a mission, shared by the intros: the level timer on the object tagged
// "MainCamera" is enabled and the on-screen controls are shown.
namespace platform {
class World;
}

namespace game {

void startLevelTimerAndControls(platform::World& world);

}  // namespace game
