// The JPEG decoder with arbitrary bytes. Properties: a whole picture or an error with a message;
// only complete files decode (no grey fill of a cut-off file); a texture keeps its contents when
// the bytes do not load.
#include <cstdint>
#include <span>

#include "image_check.h"
#include "platform/media/image_decoder.h"
#include "platform/media/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  auto result = FUZZ_NO_THROW("decodeJpeg", platform::decodeJpeg(bytes));
  if (!result.ok()) {
    FUZZ_CHECK(!result.error().empty(), "failure without a message");
  } else {
    fuzzcheck::checkImage(result.value());
    FUZZ_CHECK(platform::jpegIsComplete(bytes), "a cut-off file decoded");
  }
  if (platform::detectImageFormat(bytes) == platform::ImageFormat::Jpeg) {
    fuzzcheck::checkTextureLoad(bytes, result.ok());
  }
  return 0;
}
