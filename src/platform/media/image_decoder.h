#pragma once
// Picks the decoder from the file's leading bytes (never from a name): PNG with libpng,
// JPEG with stb_image. Anything else is an error naming what the bytes look like.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/media/media_result.h"
#include "platform/media/rgba_image.h"

namespace platform {

enum class ImageFormat { Unknown, Png, Jpeg, Gif, Bmp, Webp };

ImageFormat detectImageFormat(std::span<const uint8_t> bytes);
std::string_view imageFormatName(ImageFormat format);

MediaResult<RgbaImage> decodeImage(std::span<const uint8_t> bytes);

}  // namespace platform
