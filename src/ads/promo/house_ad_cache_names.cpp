/*
 * Builds the cache's file names by plain concatenation and judges whether a package can carry
 * them. iconProductName() turns an address into the package that the name builders take; the
 * builders themselves check nothing.
 */
#include "ads/promo/house_ad_cache_names.h"

#include "platform/core/data_paths.h"

namespace MxtAdSdk {

// "pics/com.foo.png" gives "com.foo", while "com.foo" has no slash and comes back whole. An
// address ending in "/" gives an empty package, which cacheNameProblem() reports.
std::string iconProductName(std::string_view url) {
  if (url.find('/') == std::string_view::npos || url.find('.') == std::string_view::npos) {
    return std::string(url);
  }
  std::string_view file = url.substr(url.rfind('/') + 1);
  size_t dot = file.rfind('.');
  return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

std::string iconFileName(std::string_view package) { return std::string(package) + std::string(kTextureExtention); }

std::string fullScreenFileName(std::string_view package, std::string_view key) {
  return std::string(package) + std::string(key) + std::string(kTextureExtention);
}

std::string gifFrameFileName(std::string_view package, int frame) {
  return std::string(package) + std::string(kGifKey) + std::to_string(frame) + std::string(kTextureExtention);
}

std::string gifIndexFileName(std::string_view package) { return std::string(package) + std::string(kGifKey) + ".txt"; }

std::string cacheNameProblem(std::string_view package) {
  if (package.empty()) return "no package id";
  // The longest name of a package is that of a GIF frame with a large number.
  std::string longest = std::string(package) + std::string(kFullInsterKey) + "_99999.png";
  // This suffix adds 21 characters, more than a GIF frame name adds even with a ten-digit number
  // (19).
  std::string why = platform::DataPaths::checkFileName(longest);
  if (why.empty()) why = platform::DataPaths::checkFileName(package);
  return why;
}

}  // namespace MxtAdSdk
