#pragma once
// A picture element: a sprite tinted by a colour, drawn whole, sliced, tiled or partly filled.
#include <memory>

#include "platform/media/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

// Numbered as engine users know them (scene files give the numbers).
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;  // scene files name a picture file under the assets folder
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Fraction shown of a Filled image, in [0, 1]; values outside are drawn clamped.
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void setFillAmount(float amount);
  // The fraction actually drawn: fillAmount clamped to [0, 1], 1 for images that are not Filled.
  float drawnFraction() const;
};

}  // namespace platform
