#pragma once
// Scales a picture to another size with a tent filter (bilinear when enlarging, area-weighted
// when shrinking), weighting colours by alpha so transparent pixels do not bleed dark fringes.
#include "platform/media/media_result.h"
#include "platform/media/rgba_image.h"

namespace platform {

MediaResult<RgbaImage> resampleImage(const RgbaImage& source, int width, int height);

}  // namespace platform
