/*
 * Keeps loaded GIFs in the order they arrive and looks them up by package name with a linear
 * search.
 */
#include "ads/promo/my_gifs.h"

namespace MxtAdSdk {

const std::shared_ptr<const MyGifManager>& MyGifs::AddGif(std::string name, int id,
                                                          std::vector<platform::GifFrame> mygif, int loopcount,
                                                          int width, int height) {
  allGifs.push_back(
      std::make_shared<const MyGifManager>(std::move(name), id, std::move(mygif), loopcount, width, height));
  // The reference points into the vector, so it holds until the next AddGif; duplicates are not
  // refused, and find returns the earliest.
  return allGifs.back();
}

std::shared_ptr<const MyGifManager> MyGifs::find(std::string_view package) const {
  for (const auto& g : allGifs) {
    if (g->Name == package) return g;
  }
  return nullptr;
}

}  // namespace MxtAdSdk
