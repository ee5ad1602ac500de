#pragma once
// The GIF house ads loaded in this run; the list only grows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/promo/house_ad_cache_names.h"
#include "ads/promo/my_gif_manager.h"

namespace MxtAdSdk {

class MyGifs {
 public:
  static constexpr std::string_view Key = kGifKey;
  static constexpr std::string_view TextureExtention = kTextureExtention;

  std::vector<std::shared_ptr<const MyGifManager>> allGifs;

  const std::shared_ptr<const MyGifManager>& AddGif(std::string name, int id, std::vector<platform::GifFrame> mygif,
                                                    int loopcount, int width, int height);
  // The loaded GIF of that package, or none.
  std::shared_ptr<const MyGifManager> find(std::string_view package) const;
};

}  // namespace MxtAdSdk
