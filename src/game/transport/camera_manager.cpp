/*
 * Shows one camera object of a list at a time; ChangeCam shows the entry at the counter, hides the
 * rest and moves the counter on.
 */
#include "game/transport/camera_manager.h"

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"

namespace game {

void CameraManager::start() { camcount = 1; }

void CameraManager::ChangeCam() {
  if (camArray.empty()) return;
  // With two entries, the 2 left after showing entry 1 becomes 0 here.
  if (camcount < 0 || static_cast<size_t>(camcount) >= camArray.size()) camcount = 0;
  for (size_t k = 0; k < camArray.size(); ++k) setShown(camArray[k], static_cast<int>(k) == camcount);
  // With three entries the calls show 1, 2, 0, then 1 again.
  camcount = camcount == 2 ? 0 : camcount + 1;
}

}  // namespace game

using game::CameraManager;
REGISTER_COMPONENT(CameraManager, platform::Component) {
  t.field("camArray", &CameraManager::camArray)
      .field("camcount", &CameraManager::camcount)
      .operation("ChangeCam", &CameraManager::ChangeCam);
}
