#pragma once
// Scrolls the main texture of its object's surface: one repeat per second of game time along
// the texture's second axis. The offset is kept here for the renderer to apply.
#include "platform/core/component.h"
#include "platform/math/vector2.h"

namespace game {

class Water_Texture_movement_Script : public platform::Component {
 public:
  platform::Vector2 mainTextureOffset{};
  void update() override;
};

}  // namespace game
