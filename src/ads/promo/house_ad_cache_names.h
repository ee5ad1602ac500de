#pragma once
// Names of the house-ad cache in the persistent data folder, all derived from the package id of
// the advertised game:
//   icons                package + ".png"
//   full-screen pictures package + "%fullinster" + ".png"
//   GIF frames           package + "_gif_" + n + ".png"   (n = 0, 1, ...)
//   GIF index            package + "_gif_" + ".txt"
// The package comes from a URL of a configuration document, so the names are outside input:
// cacheNameProblem() says why a name cannot be a file of the cache (DataPaths refuses the same).
#include <optional>
#include <string>
#include <string_view>

namespace MxtAdSdk {

inline constexpr std::string_view kFullInsterKey = "%fullinster";
inline constexpr std::string_view kGifKey = "_gif_";
inline constexpr std::string_view kTextureExtention = ".png";

// The icons' package rule: with both "/" and "." in the text, what follows the last "/" cut
// before the last "." of that remainder; otherwise the text unchanged.
std::string iconProductName(std::string_view url);

std::string iconFileName(std::string_view package);
std::string fullScreenFileName(std::string_view package, std::string_view key = kFullInsterKey);
std::string gifFrameFileName(std::string_view package, int frame);
std::string gifIndexFileName(std::string_view package);

// Why the files of `package` cannot be kept in the cache (the longest name it makes is checked);
// empty when they can.
std::string cacheNameProblem(std::string_view package);

}  // namespace MxtAdSdk
