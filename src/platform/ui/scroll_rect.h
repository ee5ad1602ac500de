#pragma once
// A scrolling view over a content element; the normalised position is (0, 0) at the bottom
// left of the content and (1, 1) at the top right.
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  Vector2 normalizedPosition{0, 1};

  // Clamped to [0, 1] on both axes; an axis that does not scroll keeps its value.
  void setNormalizedPosition(Vector2 p);
};

}  // namespace platform
