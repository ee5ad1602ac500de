#pragma once
// The root of a UI tree. Elements under it are laid out on the reference canvas of 1280 x 720
// units, scaled to the screen (see Ui::scaleFactor); canvases with a higher sorting order are
// drawn, and hit, on top.
#include "platform/core/component.h"

namespace platform {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

}  // namespace platform
