#pragma once
// A texture drawn as is (downloaded pictures, movie frames), with the part of it shown.
#include <memory>

#include "platform/media/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

namespace platform {

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;  // scene files name a picture file under the assets folder
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace platform
