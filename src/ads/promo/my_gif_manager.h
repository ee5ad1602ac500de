#pragma once
// One loaded GIF house ad: its package, its decoded frames with their delays, and its size.
// Frames are shared, read-only pictures; slots that show the GIF keep the manager alive.
#include <memory>
#include <string>
#include <vector>

#include "ads/promo/house_ad_cache_names.h"
#include "platform/media/gif_decoder.h"

namespace MxtAdSdk {

class MyGifManager {
 public:
  MyGifManager(std::string name, int id, std::vector<platform::GifFrame> frames, int loopCount, int width, int height);

  std::string Name;
  int ID = 0;
  std::vector<platform::GifFrame> MyGif;
  int LoopCount = 0;  // the number of frames
  int Width = 0;
  int Height = 0;
  std::string Key{kGifKey};
  std::string TextureExtention{kTextureExtention};

  // Seconds one pass over every frame takes (a frame without a delay stays 0.1 s).
  double duration() const { return duration_; }
  // The frame on screen `t` seconds after playback began, looping without end.
  int frameAt(double t) const;

 private:
  std::vector<double> frameEnds_;  // end of each frame within one pass
  double duration_ = 0;
};

}  // namespace MxtAdSdk
