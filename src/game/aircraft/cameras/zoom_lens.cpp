/*
 * Changes a lens's field of view from an input axis, scaled by frame time: axis 0.5 at speed 100
 * over 0.02 s narrows it by 1.
 */
#include "game/aircraft/cameras/zoom_lens.h"

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/math/mathf.h"

namespace game {

void zoomLens(platform::World& world, platform::Camera& lens, const std::string& axis, float speed, float minFov,
              float maxFov) {
  if (!axis.empty())
    lens.fieldOfView -=
        world.system<platform::Input>().getAxis(axis) * speed * static_cast<float>(world.time().deltaTime());
  // Runs without a named axis too, so the limits hold either way.
  lens.fieldOfView = platform::mathf::clamp(lens.fieldOfView, minFov, maxFov);
}

}  // namespace game
