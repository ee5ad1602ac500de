/*
 * Adds LineralAbsorber followers to what QuadBike handles: each override calls the base version
 * first, then collects those followers or updates them from lineralAbsorbersParameters.
 */
#include "game/wheels/moto_bike.h"

#include "game/wheels/absorber_authoring.h"
#include "platform/core/type_registry.h"

namespace game {

void MotoBike::SetAbsorbers() {
  QuadBike::SetAbsorbers();
  collectAbsorbers(gameObject(), "LineralAbsorber", lineralAbsorbers);
}

void MotoBike::UpdateAbsorbers() {
  QuadBike::UpdateAbsorbers();
  updateAbsorbers(lineralAbsorbers, lineralAbsorbersParameters);
}

REGISTER_COMPONENT(MotoBike, QuadBike) {
  t.field("lineralAbsorbersParameters", &MotoBike::lineralAbsorbersParameters)
      .field("lineralAbsorbers", &MotoBike::lineralAbsorbers);
}

}  // namespace game
