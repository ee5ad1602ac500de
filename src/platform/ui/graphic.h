#pragma once
// What UI elements that draw have in common: a tint colour and whether pointers hit them.
#include "platform/core/component.h"
#include "platform/math/color.h"

namespace platform {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

 protected:
  Graphic() = default;
};

}  // namespace platform
