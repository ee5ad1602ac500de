#pragma once
// A GIF house ad in the persistent data folder: its frames as numbered PNG files and its index
// file (GifIndexFile). The index is written last, after every frame, so a GIF counts as cached
// only when its index parses and every frame it names exists; reading it back also checks that
// every frame decodes at the size the index gives, and anything less is no cached GIF at all.
//
// These functions touch only the files under `folder` (the persistent data folder as an
// absolute path) and may run on the media worker's thread.
#include <cstddef>
#include <string>

#include "platform/media/gif_decoder.h"
#include "platform/media/media_result.h"

namespace MxtAdSdk {

class GifCache {
 public:
  // Threads that decode the frames of one read-back side by side.
  static constexpr size_t kReadThreads = 4;

  // The index parses and names existing frame files (cheap: no frame is decoded).
  static bool looksCached(const std::string& folder, const std::string& package);
  // Every frame decoded, with the delays of the index; an error naming the file and the fault.
  static platform::MediaResult<platform::GifAnimation> read(const std::string& folder, const std::string& package);
  // Writes the frames (replacing older files of the same names) and then the index. On an error
  // (a read-only or full folder) no index is written, so nothing counts as cached.
  // Returns the number of frames written.
  static platform::MediaResult<int> write(const std::string& folder, const std::string& package,
                                          const platform::GifAnimation& gif);
};

}  // namespace MxtAdSdk
