/*
 * Delays are summed once into ascending end times, so the frame for a playback time is found by
 * binary search.
 */
#include "ads/promo/my_gif_manager.h"

#include <algorithm>
#include <cmath>

namespace MxtAdSdk {

namespace {
constexpr double kDefaultDelay = 0.1;
}

MyGifManager::MyGifManager(std::string name, int id, std::vector<platform::GifFrame> frames, int loopCount, int width,
                           int height)
    : Name(std::move(name)), ID(id), MyGif(std::move(frames)), LoopCount(loopCount), Width(width), Height(height) {
  frameEnds_.reserve(MyGif.size());
  for (const auto& f : MyGif) {
    // A zero, negative or non-finite delay counts as 0.1 s, which keeps duration_ above zero for
    // the fmod in frameAt whenever there is a frame.
    duration_ += f.delay > 0 && std::isfinite(f.delay) ? f.delay : kDefaultDelay;
    frameEnds_.push_back(duration_);
  }
}

int MyGifManager::frameAt(double t) const {
  if (frameEnds_.empty()) return 0;
  double inPass = std::fmod(t < 0 ? 0 : t, duration_);
  // A time equal to a frame's end belongs to the next frame. With delays of 0.1 and 0.2 s, t =
  // 0.45 leaves about 0.15 in the pass, past the first end, giving frame 1.
  auto it = std::upper_bound(frameEnds_.begin(), frameEnds_.end(), inPass);
  if (it == frameEnds_.end()) return static_cast<int>(frameEnds_.size()) - 1;
  return static_cast<int>(it - frameEnds_.begin());
}

}  // namespace MxtAdSdk
