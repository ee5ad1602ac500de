#pragma once
// Placement of a UI element inside its parent's rectangle, as engine users know it: anchors
// (fractions of the parent rectangle), pivot (fraction of the element's own rectangle), the
// pivot's offset from the anchor point and the size beyond the anchors' span.
//
// Canvas units have their origin at the bottom-left corner, x to the right and y up. A Canvas
// object covers the whole canvas; an element whose parent carries no RectTransform is laid out
// on the whole canvas. The object's local position (x, y) moves the element on top of its
// anchored position, so tweens that move transforms move UI elements too.
#include "platform/core/component.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // The element's rectangle in canvas units.
  Rect canvasRect() const;
  // Its rectangle relative to its pivot (x, y = -pivot * size), as engine users read `rect`.
  Rect rect() const;
  Vector2 size() const { return canvasRect().size(); }
  // The nearest Canvas on this object or a parent; null outside a UI tree.
  Canvas* canvas() const;

  // Stretches the element over its whole parent.
  void fillParent();
};

}  // namespace platform
