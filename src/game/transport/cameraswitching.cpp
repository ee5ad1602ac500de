/*
 * Moves the tagged main camera's chase view to the next fixed point of the active bus at each
 * call. The bus picks the point list and the view's distance and height, while one counter is
 * shared by the three lists, so a change of bus carries on from the same index.
 */
#include "game/transport/cameraswitching.h"

#include "game/common/scene_objects.h"
#include "platform/core/type_registry.h"
#include "platform/packages/chase_camera.h"

namespace game {

void cameraswitching::maincammovement() {
  struct Choice {
    const std::vector<platform::Ref<platform::GameObject>>* points;
    float distance, height;
  };
  const Choice choices[] = {{&bus1cam, 33, 15}, {&bus2cam, 33, 15}, {&bus3cam, 40, 22}};
  const Choice* chosen = nullptr;
  // The first active bus in list order wins, even if a later one is active too.
  for (size_t b = 0; b < 3 && b < buses.size(); ++b) {
    if (buses[b] && buses[b]->activeInHierarchy()) {
      chosen = &choices[b];
      break;
    }
  }
  // With no active bus the camera and the counter stay as they are.
  if (!chosen) return;
  const auto& points = *chosen->points;
  if (i >= 0 && static_cast<size_t>(i) < points.size() && points[static_cast<size_t>(i)]) {
    if (auto* chase = componentOnTagged<platform::ChaseCamera>(world(), "MainCamera"))
      chase->setTarget(points[static_cast<size_t>(i)].get(), chosen->distance, chosen->height);
    log("cam0");
    ++i;
  }
  // The points used are 0 to 3: after point 3 the counter reaches 4 and returns to 0.
  if (i > 3) i = 0;
}

}  // namespace game

using game::cameraswitching;
REGISTER_COMPONENT(cameraswitching, platform::Component) {
  t.field("buses", &cameraswitching::buses)
      .field("bus1cam", &cameraswitching::bus1cam)
      .field("bus2cam", &cameraswitching::bus2cam)
      .field("bus3cam", &cameraswitching::bus3cam)
      .field("i", &cameraswitching::i)
      .operation("maincammovement", &cameraswitching::maincammovement);
}
