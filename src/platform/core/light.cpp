/*
 * Registers the light's scene fields and picks the sun by going through the world's objects.
 */
#include "platform/core/light.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Light, Component) {
  t.field("type", &Light::type).field("color", &Light::color).field("intensity", &Light::intensity);
}

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::sun(World& world) {
  Light* found = nullptr;
  world.forEachObject([&found](GameObject& g) {
    // The callback has no result with which to end the walk, so once a light is found the
    // remaining calls return at once and the first match stands.
    if (found || !g.activeInHierarchy()) return;
    for (const auto& c : g.components())
      if (auto* l = dynamic_cast<Light*>(c.get());
          l && !l->destroyed() && l->enabled() && l->type == LightType::Directional) {
        found = l;
        return;
      }
  });
  return found;
}

}  // namespace platform
