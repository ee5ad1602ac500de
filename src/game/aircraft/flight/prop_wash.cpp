/*
 * Hands out the source engine's current thrust vector unscaled; the wing reverses it, applies
 * PropWashStrength and adds it only to the flagged sections.
 */
#include "game/aircraft/flight/prop_wash.h"

#include "game/aircraft/flight/engine.h"
#include "platform/core/type_registry.h"

namespace game {

platform::Vector3 PropWash::GetPropWash() const {
  Engine* e = PropWashSource.get();
  return e ? e->Thrust : platform::Vector3{};
}

}  // namespace game

using game::PropWash;
REGISTER_COMPONENT(PropWash, game::AircraftAttachment) {
  t.field("AffectedSections", &PropWash::AffectedSections)
      .field("PropWashSource", &PropWash::PropWashSource)
      .field("PropWashStrength", &PropWash::PropWashStrength);
}
