/*
 * Turns the bytes of a GIF into a list of full-canvas textures with display times. giflib pulls
 * its input through readBytes, and decode walks the records in file order: an extension sets the
 * timing, disposal and transparency of the image that follows, or the loop count, and an image is
 * drawn line by line by a Compositor whose canvas carries over between frames. The previous
 * frame's disposal is applied just before the next one is drawn. An error returns at once and
 * drops the frames made so far.
 */
#include "platform/media/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/media/media_worker.h"

namespace platform {
namespace {

// A read position in bytes that belong to the caller and must stay alive while giflib reads.
struct ByteReader {
  std::span<const uint8_t> bytes;
  size_t position = 0;
};

int readBytes(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<ByteReader*>(gif->UserData);
  const size_t available = reader->bytes.size() - reader->position;
  // Hands out at most what is left: with 10 bytes left and a length of 16 it copies 10. At the end
  // it returns 0, which giflib sees as a short read.
  const size_t count = std::min(available, static_cast<size_t>(std::max(length, 0)));
  std::memcpy(buffer, reader->bytes.data() + reader->position, count);
  reader->position += count;
  return static_cast<int>(count);
}

// Lets the unique_ptr close the file on each return path of decode. The close error is dropped,
// since the result is settled by then.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

MediaError gifError(int code, const std::string& where) {
  // GifErrorString returns null for a code it doesn't know, and the message then shows the number.
  const char* text = GifErrorString(code);
  return MediaError{"GIF: " + where + ": " + (text ? text : "error " + std::to_string(code))};
}

// Row of the picture that the n-th line of an interlaced frame holds.
int interlacedRow(int line, int height) {
  static constexpr int kStart[4] = {0, 4, 2, 1};
  static constexpr int kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    const int rows = height > kStart[pass] ? (height - kStart[pass] + kStep[pass] - 1) / kStep[pass] : 0;
    if (line < rows) return kStart[pass] + line * kStep[pass];
    line -= rows;
  }
  return -1;
}

float delaySeconds(int centiseconds) {
  if (centiseconds <= 1) return 0.1f;
  return static_cast<float>(centiseconds) / 100.0f;
}

// The canvas that frames are drawn on, and the part of it each frame covers.
class Compositor {
 public:
  // Four bytes per pixel in RGBA order, all zero and so transparent. Widening to size_t before
  // multiplying keeps the product out of int range limits.
  Compositor(int width, int height) : width_(width), height_(height), canvas_(size_t(width) * size_t(height) * 4, 0) {}

  struct Area {
    int left, top, right, bottom;  // clipped to the canvas, right and bottom exclusive
  };

  // Clamping both edges keeps left <= right and top <= bottom, so a frame wholly outside gives an
  // empty area: left 120 and width 10 on a canvas 100 wide become 100 to 100.
  Area clip(const GifImageDesc& desc) const {
    return {std::clamp(desc.Left, 0, width_), std::clamp(desc.Top, 0, height_),
            std::clamp(desc.Left + desc.Width, 0, width_), std::clamp(desc.Top + desc.Height, 0, height_)};
  }

  // Applies the previous frame's disposal before the next frame is drawn.
  void dispose(int disposal, Area area) {
    if (disposal == DISPOSE_BACKGROUND) {
      for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(&canvas_[(size_t(y) * size_t(width_) + size_t(area.left)) * 4], size_t(area.right - area.left) * 4,
                    uint8_t{0});
      }
    } else if (disposal == DISPOSE_PREVIOUS && hasSaved_) {
      canvas_ = saved_;
    }
  }

  // Call this after the earlier frame's disposal and before drawing, so that dispose can later
  // bring back exactly that canvas.
  void saveForRestore() {
    saved_ = canvas_;
    hasSaved_ = true;
  }

  // Draws one line of colour indices at picture row `row` of the frame.
  void drawLine(const GifImageDesc& desc, int row, const GifPixelType* line, const ColorMapObject& colors,
                int transparent) {
    const int y = desc.Top + row;
    if (y < 0 || y >= height_) return;
    for (int x = 0; x < desc.Width; ++x) {
      const int cx = desc.Left + x;
      if (cx < 0 || cx >= width_) continue;
      const int index = line[x];
      // Skipped pixels keep what the canvas already shows, which is how a frame can update just
      // part of the picture.
      if (index == transparent || index >= colors.ColorCount) continue;
      const GifColorType& c = colors.Colors[index];
      uint8_t* p = &canvas_[(size_t(y) * size_t(width_) + size_t(cx)) * 4];
      p[0] = c.Red;
      p[1] = c.Green;
      p[2] = c.Blue;
      p[3] = 255;
    }
  }

  const std::vector<uint8_t>& canvas() const { return canvas_; }

 private:
  int width_, height_;
  std::vector<uint8_t> canvas_;
  std::vector<uint8_t> saved_;
  bool hasSaved_ = false;
};

// NETSCAPE2.0 (and the identical ANIMEXTS1.0) application block followed by the sub-block
// {1, repeat low byte, repeat high byte}.
bool isLoopExtension(const GifByteType* block) {
  return block[0] == 11 &&
         (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 || std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
}

}  // namespace

MediaResult<GifAnimation> GifDecoder::decode(std::span<const uint8_t> bytes, const GifDecodeOptions& options) {
  if (bytes.empty()) return MediaError{"GIF: no data"};
  // Declared before gif so that it outlives the handle, which keeps a pointer to it as UserData.
  ByteReader reader{bytes};
  int openError = 0;
  GifHandle gif(DGifOpen(&reader, readBytes, &openError));
  if (!gif) return gifError(openError, "header");

  GifAnimation animation;
  animation.width = gif->SWidth;
  animation.height = gif->SHeight;
  // Has to pass before the compositor allocates width * height * 4 bytes.
  if (auto size = checkImageSize(animation.width, animation.height, "GIF"); !size) {
    return MediaError{size.error()};
  }
  const int64_t canvasPixels = int64_t{animation.width} * animation.height;

  Compositor compositor(animation.width, animation.height);
  std::vector<GifPixelType> line;
  // The settings for a frame that has no graphic control extension: no disposal, zero delay and no
  // transparent index.
  GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  int previousDisposal = DISPOSAL_UNSPECIFIED;
  Compositor::Area previousArea{0, 0, 0, 0};

  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    const std::string where = "frame " + std::to_string(animation.frames.size());
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return gifError(gif->Error, where);

    if (type == TERMINATE_RECORD_TYPE) break;

    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
        return gifError(gif->Error, where + " extension");
      }
      const bool loopBlock = code == APPLICATION_EXT_FUNC_CODE && block && isLoopExtension(block);
      if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_ERROR) {
          return MediaError{"GIF: " + where + ": damaged graphic control extension"};
        }
      }
      // Reads the remaining sub-blocks until block becomes null, because the next record starts
      // only after them.
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
          return gifError(gif->Error, where + " extension");
        }
        if (loopBlock && block && block[0] >= 3 && block[1] == 1) {
          // The low byte comes first: bytes 44 and 1 give 44 + 256 = 300 repeats, so 301 plays.
          const int repeats = block[2] | (block[3] << 8);
          animation.loopCount = repeats == 0 ? 0 : repeats + 1;
        }
      }
      continue;
    }

    if (type != IMAGE_DESC_RECORD_TYPE) continue;  // unknown records carry nothing we show

    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return gifError(gif->Error, where);
    const GifImageDesc desc = gif->Image;
    // The frame's own table takes precedence over the one shared by the file.
    const ColorMapObject* colors = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!colors) return MediaError{"GIF: " + where + ": no colour table"};
    if (desc.Width <= 0 || desc.Height <= 0) {
      return MediaError{"GIF: " + where + ": empty frame (" + std::to_string(desc.Width) + "x" +
                        std::to_string(desc.Height) + ")"};
    }
    // Counts the frame about to be decoded, before its lines are read. With the default budget of
    // 134217728, a 1000 x 1000 canvas allows 134 frames.
    if (canvasPixels * int64_t(animation.frames.size() + 1) > options.maxTotalPixels) {
      return MediaError{"GIF: " + where + ": animation too large (over " + std::to_string(options.maxTotalPixels) +
                        " decoded pixels)"};
    }

    // The order matters: dispose, save, then draw. Saving first would keep the pixels that the
    // disposal is meant to remove.
    compositor.dispose(previousDisposal, previousArea);
    if (control.DisposalMode == DISPOSE_PREVIOUS) compositor.saveForRestore();

    line.resize(size_t(desc.Width));
    for (int n = 0; n < desc.Height; ++n) {
      // Lines are read in file order even when interlaced; just the row they are drawn at differs.
      if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR) {
        return gifError(gif->Error, where + " line " + std::to_string(n));
      }
      const int row = desc.Interlace ? interlacedRow(n, desc.Height) : n;
      compositor.drawLine(desc, row, line.data(), *colors, control.TransparentColor);
    }

    // The texture gets the whole canvas, not just the frame's area. The compositor keeps its own
    // pixels, because the next frame builds on them.
    auto texture = std::make_shared<Texture>(RgbaImage{animation.width, animation.height, compositor.canvas()});
    texture->setFilterMode(options.filterMode);
    texture->setWrapMode(options.wrapMode);
    animation.frames.push_back({std::move(texture), delaySeconds(control.DelayTime)});

    // Disposal waits until another frame arrives, so the mode and area are kept before control is
    // reset.
    previousDisposal = control.DisposalMode;
    previousArea = compositor.clip(desc);
    // A control extension applies to a single image; without this reset its delay and transparent
    // index would carry over to the next frame.
    control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
  }

  if (animation.frames.empty()) return MediaError{"GIF: no frames"};
  return animation;
}

MediaJob<GifAnimation> GifDecoder::decodeAsync(MediaWorker& worker, std::vector<uint8_t> bytes,
                                               GifDecodeOptions options) {
  // The bytes are moved into the lambda, so the data lives as long as the task and the caller need
  // not keep a buffer.
  return worker.submit<GifAnimation>([bytes = std::move(bytes), options] { return decode(bytes, options); });
}

}  // namespace platform
