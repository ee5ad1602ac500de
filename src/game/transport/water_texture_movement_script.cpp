/*
 * Sets the offset from the total game time instead of adding to it: at 2.5 s it is -2.5, whatever
 * the frame rate.
 */
#include "game/transport/water_texture_movement_script.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

void Water_Texture_movement_Script::update() { mainTextureOffset = {0, -static_cast<float>(world().time().time())}; }

}  // namespace game

using game::Water_Texture_movement_Script;
REGISTER_COMPONENT(Water_Texture_movement_Script, platform::Component) {
  t.field("mainTextureOffset", &Water_Texture_movement_Script::mainTextureOffset);
}
