#pragma once
// Marks the aircraft's centre of mass: every frame the root's rigid body takes this marker's
// local position (the marker is a direct child of the root).
#include "game/aircraft/flight/aircraft_attachment.h"
#include "platform/core/object.h"

namespace game {

class CenterOfGravity : public AircraftAttachment {
 public:
  platform::Ref<platform::GameObject> Parent;

  void start() override;
  void update() override;
};

}  // namespace game
