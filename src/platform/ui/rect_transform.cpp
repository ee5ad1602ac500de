/*
 * Registers the placement fields and computes an element's rectangle from them. Each rectangle is
 * derived from the parent's by recursion and nothing is cached, so a changed anchor or parent
 * shows in the next call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"

namespace platform {

REGISTER_COMPONENT(RectTransform, Component) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

Rect RectTransform::canvasRect() const {
  Vector2 full = world().system<Ui>().canvasSize();
  // Canvases cover the whole screen.
  if (gameObject().getComponent<Canvas>()) return {0, 0, full.x, full.y};
  // The recursion ends at a Canvas or at an element whose parent has no RectTransform.
  GameObject* parent = gameObject().parent();
  RectTransform* parentRt = parent ? parent->getComponent<RectTransform>() : nullptr;
  Rect parentRect = parentRt ? parentRt->canvasRect() : Rect{0, 0, full.x, full.y};

  Vector2 span = parentRect.size();
  Vector2 anchorLo = parentRect.min() + Vector2::scale(anchorMin, span);
  Vector2 anchorHi = parentRect.min() + Vector2::scale(anchorMax, span);
  Vector2 size = (anchorHi - anchorLo) + sizeDelta;
  Vector2 offset = transform().localPosition().xy();
  // On a 1280 x 720 parent, centred anchors and pivot with sizeDelta (100, 100) put the pivot at
  // (640, 360) and the corner at (590, 310). Anchors 0 to 1 with sizeDelta (-20, -20) give 1260 x
  // 700 at (10, 10).
  Vector2 pivotAt = anchorLo + Vector2::scale(anchorHi - anchorLo, pivot) + anchoredPosition + offset;
  Vector2 lo = pivotAt - Vector2::scale(size, pivot);
  return {lo.x, lo.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  Rect r = canvasRect();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

void RectTransform::fillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

}  // namespace platform
