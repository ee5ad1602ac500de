// The index file of a cached GIF, as damaged storage or another app may leave it. First byte:
// whether the expected package name is given (odd) or any name is accepted; the rest is the file.
// Properties:
//  - parsing never raises; a refused file says why;
//  - an accepted index has 1 to kMaxFrames frames, one delay per frame, each from 0 to
//    kMaxDelay, a positive size the decoders accept and frames within the GIF pixel budget, and
//    the name asked for;
//  - writing an accepted index and reading it back gives the same index.
#include <cmath>
#include <cstdint>
#include <string>

#include "ads/promo/gif_index_file.h"
#include "fuzz_check.h"
#include "platform/media/gif_decoder.h"

using MxtAdSdk::GifIndexFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool named = data[0] & 1;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string expected = named ? "com.studio.racer" : "";
  auto parsed = FUZZ_NO_THROW("parse", GifIndexFile::parse(text, expected));
  if (!parsed.ok()) {
    FUZZ_CHECK(!parsed.error.empty(), "a refusal without a reason");
    return 0;
  }
  const auto& ix = parsed.index;
  FUZZ_CHECK(ix.frameCount >= 1 && ix.frameCount <= GifIndexFile::kMaxFrames, "frame count out of bounds");
  FUZZ_CHECK(ix.delays.size() == static_cast<size_t>(ix.frameCount), "not one delay per frame");
  for (float d : ix.delays)
    FUZZ_CHECK(std::isfinite(d) && d >= 0 && d <= GifIndexFile::kMaxDelay, "a delay out of bounds");
  FUZZ_CHECK(ix.width > 0 && ix.height > 0, "a size that is not positive");
  FUZZ_CHECK(int64_t{ix.width} * ix.height * ix.frameCount <= platform::GifDecodeOptions().maxTotalPixels,
             "frames beyond the pixel budget");
  FUZZ_CHECK(!named || ix.name == expected, "another GIF's index accepted");
  auto again = FUZZ_NO_THROW("parse", GifIndexFile::parse(GifIndexFile::format(ix), expected));
  FUZZ_CHECK(again.ok(), "a written index does not read back: " + again.error);
  FUZZ_CHECK(again.index.name == ix.name && again.index.frameCount == ix.frameCount && again.index.width == ix.width &&
                 again.index.height == ix.height,
             "a written index reads back different");
  for (size_t i = 0; i < ix.delays.size(); ++i) {
    FUZZ_CHECK(std::fabs(again.index.delays[i] - ix.delays[i]) <= 0.0005f + 1e-6f * ix.delays[i],
               "a delay changed through writing");
  }
  return 0;
}
