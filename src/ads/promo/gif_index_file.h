#pragma once
// The index file of a cached GIF (package + "_gif_" + ".txt"): text lines separated by "\n",
// without a final line break:
//   line 1  the package name
//   line 2  the id (0)
//   line 3  the frame count
//   line 4  the width
//   line 5  the height
//   then one line per frame: its delay in seconds, as decimal text.
// The file lies in a folder other apps and damaged storage can reach, so reading it checks
// everything: the name, integers that are integers, a frame count from 1 to kMaxFrames and
// exactly that many delay lines, a size the picture decoders accept, frames that together stay
// within the GIF decoder's pixel budget, and delays from 0 to kMaxDelay seconds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MxtAdSdk {

struct GifIndex {
  std::string name;
  int id = 0;
  int frameCount = 0;
  int width = 0;
  int height = 0;
  std::vector<float> delays;  // one per frame
};

struct GifIndexParse {
  GifIndex index;
  std::string error;  // empty when the text is a good index file
  bool ok() const { return error.empty(); }
};

class GifIndexFile {
 public:
  static constexpr int kMaxFrames = 1000;
  static constexpr double kMaxDelay = 655.35;  // the longest delay a GIF can store
  static constexpr size_t kMaxBytes = 64 * 1024;

  static std::string format(const GifIndex& index);
  // `expectedName`: the package whose index this should be; empty accepts any name.
  static GifIndexParse parse(std::string_view text, std::string_view expectedName = {});
};

}  // namespace MxtAdSdk
