// The PNG decoder with arbitrary bytes. Properties: a whole picture or an error with a message,
// never a half-filled one; a decoded picture encodes and decodes back to the same pixels; a
// texture keeps its contents when the bytes do not load.
#include <cstdint>
#include <span>

#include "image_check.h"
#include "platform/media/image_decoder.h"
#include "platform/media/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  auto result = FUZZ_NO_THROW("decodePng", platform::decodePng(bytes));
  if (!result.ok()) {
    FUZZ_CHECK(!result.error().empty(), "failure without a message");
  } else {
    const auto& image = result.value();
    fuzzcheck::checkImage(image);
    auto encoded = platform::encodePng(image.pixels.data(), image.width, image.height);
    FUZZ_CHECK(encoded.ok(), "a decoded picture does not encode");
    auto again = platform::decodePng(encoded.value());
    FUZZ_CHECK(again.ok() && again.value().pixels == image.pixels, "encode and decode change the pixels");
  }
  if (platform::detectImageFormat(bytes) == platform::ImageFormat::Png) {
    fuzzcheck::checkTextureLoad(bytes, result.ok());
  }
  return 0;
}
