#pragma once
// A light. The renderer lights the scene with the first enabled directional light (the sun),
// shining along its object's forward axis, plus a fixed ambient term.
#include "platform/core/component.h"
#include "platform/math/color.h"
#include "platform/math/vector3.h"

namespace platform {

class World;

// Numbered as engine users know them; only directional lights are drawn.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;

  // The direction the light travels, in world space.
  Vector3 direction() const;

  // The enabled directional light on the first active object that has one; else null.
  static Light* sun(World& world);
};

}  // namespace platform
