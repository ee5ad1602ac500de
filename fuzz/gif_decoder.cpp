// The GIF decoder with arbitrary bytes. Properties: frames or an error with a message, never
// both and never an animation without frames; every frame is a whole canvas-sized picture with a
// positive delay; the pixel budget holds.
#include <cmath>
#include <cstdint>
#include <span>

#include "image_check.h"
#include "platform/media/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::GifDecodeOptions options;
  options.maxTotalPixels = int64_t{16} * 1024 * 1024;  // keeps each run small; the rule is the same
  auto result = FUZZ_NO_THROW("GifDecoder::decode", platform::GifDecoder::decode(std::span(data, size), options));
  if (!result.ok()) {
    FUZZ_CHECK(!result.error().empty(), "failure without a message");
    return 0;
  }
  const auto& gif = result.value();
  FUZZ_CHECK(!gif.frames.empty(), "an animation without frames");
  FUZZ_CHECK(gif.width > 0 && gif.height > 0, "an animation without a size");
  FUZZ_CHECK(gif.loopCount >= 0, "negative loop count");
  FUZZ_CHECK(int64_t{gif.width} * gif.height * int64_t(gif.frames.size()) <= options.maxTotalPixels,
             "pixel budget exceeded");
  for (const auto& frame : gif.frames) {
    FUZZ_CHECK(frame.texture != nullptr, "a frame without a picture");
    FUZZ_CHECK(frame.texture->width() == gif.width && frame.texture->height() == gif.height,
               "a frame not of the canvas size");
    fuzzcheck::checkImage(frame.texture->image());
    FUZZ_CHECK(std::isfinite(frame.delay) && frame.delay > 0, "a frame delay that is not positive");
  }
  return 0;
}
