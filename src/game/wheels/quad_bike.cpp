/*
 * Ties the quad's two lists to the shared absorber helpers and offers both steps as operations.
 * SetAbsorbers comes first, since UpdateAbsorbers works on the followers already in the list.
 */
#include "game/wheels/quad_bike.h"

#include "game/wheels/absorber_authoring.h"
#include "platform/core/type_registry.h"

namespace game {

void QuadBike::SetAbsorbers() { collectAbsorbers(gameObject(), "AngularAbsorber", angularAbsorbers); }

void QuadBike::UpdateAbsorbers() { updateAbsorbers(angularAbsorbers, angularAbsorbersParameters); }

REGISTER_COMPONENT(QuadBike, Vehicle) {
  t.field("angularAbsorbersParameters", &QuadBike::angularAbsorbersParameters)
      .field("angularAbsorbers", &QuadBike::angularAbsorbers)
      .operation("SetAbsorbers", &QuadBike::SetAbsorbers)
      .operation("UpdateAbsorbers", &QuadBike::UpdateAbsorbers);
}

}  // namespace game
