#pragma once
// Animated GIF decoding with giflib. Every frame comes out composited at the full canvas size,
// as a viewer shows it: disposal methods, transparency, frames smaller than the canvas at an
// offset, local colour tables and interlacing are applied. A damaged or truncated file gives
// an error and no frames.
//
// Conventions (those of web browsers):
// - the canvas starts fully transparent; "restore to background" clears the frame's area to
//   transparent (the file's background colour is not painted);
// - a delay of 0 or 1 centisecond becomes 0.1 s, since such files expect a viewer's default;
// - parts of a frame outside the canvas are clipped; colour indices past the table are
//   transparent.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/media/media_result.h"
#include "platform/media/texture.h"

namespace platform {

class MediaWorker;
template <class T>
class MediaJob;

struct GifFrame {
  std::shared_ptr<Texture> texture;  // canvas size
  float delay = 0;                   // seconds this frame stays up
};

struct GifAnimation {
  std::vector<GifFrame> frames;
  // How many times the animation plays; 0 = forever. A file without a NETSCAPE2.0 loop
  // extension plays once; one that stores a repeat count n plays n + 1 times (its first
  // play and n repeats), and one that stores 0 loops forever.
  int loopCount = 1;
  int width = 0;
  int height = 0;
};

struct GifDecodeOptions {
  // How the frame textures are sampled.
  FilterMode filterMode = FilterMode::Point;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  // Budget of decoded pixels over all frames (canvas size x frame count), refused beyond.
  int64_t maxTotalPixels = int64_t{128} * 1024 * 1024;
};

class GifDecoder {
 public:
  static MediaResult<GifAnimation> decode(std::span<const uint8_t> bytes, const GifDecodeOptions& options = {});
  // The same on the worker's thread; poll the job's isDone() from the main thread.
  static MediaJob<GifAnimation> decodeAsync(MediaWorker& worker, std::vector<uint8_t> bytes,
                                            GifDecodeOptions options = {});
};

}  // namespace platform
