#include "platform/core/light.h"

#include "platform/core/world.h"

namespace platform {

REGISTER_COMPONENT(Light, Component) {
  t.field("type", &Light::type).field("color", &Light::color).field("intensity", &Light::intensity);
}

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::sun(World& world) {
  for (Light* l : world.findObjectsOfType<Light>())
    if (l->enabled() && l->type == LightType::Directional) return l;
  return nullptr;
}

}  // namespace platform
