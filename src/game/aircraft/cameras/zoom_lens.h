#pragma once
// Zooming a camera lens from a named input axis, shared by the cockpit and tower cameras.
#include <string>

namespace platform {
class Camera;
class World;
}  // namespace platform

namespace game {

// Field of view -= axis value x speed x frame time when the axis is named; then clamped.
void zoomLens(platform::World& world, platform::Camera& lens, const std::string& axis, float speed, float minFov,
              float maxFov);

}  // namespace game
