/*
 * Keeps a GIF on disk as PNG frames plus a text index. write() removes the old index, stores the
 * frames and writes the new index last; looksCached() checks the index and the presence of the
 * files; read() decodes the frames on several threads and fails as a whole if one of them is bad.
 * All three check the package name before they build file names from it.
 */
#include "ads/promo/gif_cache.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "ads/promo/gif_index_file.h"
#include "ads/promo/house_ad_cache_names.h"
#include "platform/core/data_paths.h"
#include "platform/media/png_codec.h"

namespace MxtAdSdk {

namespace {

using platform::DataPaths;
using platform::MediaError;

// Frames and index are checked when read back, and a cache that does not read back is fetched
// again: no need to wait for the disk.
constexpr auto kCacheWrite = DataPaths::WriteKind::Cache;

std::string pathOf(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// The file size is capped before parsing, and the package is passed as the expected name, so an
// index that names another GIF is refused.
platform::MediaResult<GifIndex> readIndex(const std::string& folder, const std::string& package) {
  const std::string name = gifIndexFileName(package);
  platform::FileReadResult file = DataPaths::readFile(pathOf(folder, name), GifIndexFile::kMaxBytes);
  if (!file.ok()) return MediaError{name + ": " + file.error};
  GifIndexParse parsed = GifIndexFile::parse(file.text(), package);
  if (!parsed.ok()) return MediaError{name + ": " + parsed.error};
  return std::move(parsed.index);
}

}  // namespace

bool GifCache::looksCached(const std::string& folder, const std::string& package) {
  if (folder.empty() || !cacheNameProblem(package).empty()) return false;
  // Settles the plain case of no cache without reading or parsing anything.
  if (!DataPaths::fileExists(pathOf(folder, gifIndexFileName(package)))) return false;
  auto index = readIndex(folder, package);
  if (!index) return false;
  for (int i = 0; i < index.value().frameCount; ++i) {
    if (!DataPaths::fileExists(pathOf(folder, gifFrameFileName(package, i)))) return false;
  }
  return true;
}

platform::MediaResult<platform::GifAnimation> GifCache::read(const std::string& folder, const std::string& package) {
  if (std::string why = cacheNameProblem(package); !why.empty()) {
    return MediaError{"GIF cache of \"" + package + "\": " + why};
  }
  auto indexRead = readIndex(folder, package);
  if (!indexRead) return MediaError{indexRead.error()};
  const GifIndex& index = indexRead.value();
  const size_t count = static_cast<size_t>(index.frameCount);
  // Both vectors get their full size up front and each thread writes only the elements of its own
  // frames, so no lock is needed. Resizing them while the threads run would break this.
  std::vector<platform::GifFrame> frames(count);
  std::vector<std::string> errors(count);
  // Frames are independent files: a few threads decode them side by side.
  auto decodeFrames = [&](size_t first, size_t step) {
    // Caps one frame file at 64 MiB.
    const size_t maxFrameBytes = size_t{64} * 1024 * 1024;
    // Frames are dealt out in strides: with 10 frames and 4 threads, the share starting at 1 takes
    // frames 1, 5 and 9.
    for (size_t i = first; i < count; i += step) {
      const std::string name = gifFrameFileName(package, static_cast<int>(i));
      platform::FileReadResult file = DataPaths::readFile(pathOf(folder, name), maxFrameBytes);
      if (!file.ok()) {
        errors[i] = name + ": " + file.error;
        // A bad frame ends only its own turn. The error is kept under its index and judged after
        // all threads are done.
        continue;
      }
      auto image = platform::decodePng(file.bytes);
      if (!image) {
        errors[i] = name + ": " + image.error();
        continue;
      }
      // All frames must have the size in the index, as that becomes the size of the whole
      // animation.
      if (image.value().width != index.width || image.value().height != index.height) {
        errors[i] = name + ": " + std::to_string(image.value().width) + "x" + std::to_string(image.value().height) +
                    " where the index says " + std::to_string(index.width) + "x" + std::to_string(index.height);
        continue;
      }
      auto texture = std::make_shared<platform::Texture>(std::move(image).value());
      texture->setFilterMode(platform::FilterMode::Point);
      texture->setWrapMode(platform::TextureWrapMode::Clamp);
      frames[i] = {std::move(texture), index.delays[i]};
    }
  };
  // hardware_concurrency() may return 0, hence the floor of 1. Two frames on eight cores give
  // min(4, 2, 8) = 2 threads.
  const size_t threads = std::min<size_t>({kReadThreads, count, std::max(1u, std::thread::hardware_concurrency())});
  std::vector<std::thread> helpers;
  // Counting starts at 1 because the calling thread takes share 0 itself.
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(decodeFrames, t, threads);
  decodeFrames(0, threads);
  // The helpers use locals by reference, so they must be joined before the results are read and
  // before this function returns.
  for (auto& h : helpers) h.join();
  // Goes by frame number, so the lowest bad frame is reported whichever thread failed first.
  for (const auto& e : errors) {
    if (!e.empty()) return MediaError{e};
  }
  platform::GifAnimation gif;
  gif.width = index.width;
  gif.height = index.height;
  // The index file stores no loop count, so a fixed value is set instead of the one the GIF had
  // when written.
  gif.loopCount = 0;
  gif.frames = std::move(frames);
  return gif;
}

platform::MediaResult<int> GifCache::write(const std::string& folder, const std::string& package,
                                           const platform::GifAnimation& gif) {
  if (folder.empty()) return MediaError{"no persistent data folder"};
  if (std::string why = cacheNameProblem(package); !why.empty()) {
    return MediaError{"GIF cache of \"" + package + "\": " + why};
  }
  // The parser applies the same upper limit, so a GIF with more frames could be written but not
  // read back.
  if (gif.frames.empty() || static_cast<int>(gif.frames.size()) > GifIndexFile::kMaxFrames) {
    return MediaError{"GIF of " + std::to_string(gif.frames.size()) + " frames is not cached"};
  }
  // An older index goes first: until the new one is written, nothing counts as cached.
  const std::string indexPath = pathOf(folder, gifIndexFileName(package));
  std::error_code ec;
  // With the error code overload a missing index is no failure and nothing is thrown.
  std::filesystem::remove(indexPath, ec);
  GifIndex index;
  index.name = package;
  index.frameCount = static_cast<int>(gif.frames.size());
  index.width = gif.width;
  index.height = gif.height;
  for (size_t i = 0; i < gif.frames.size(); ++i) {
    const platform::Texture& frame = *gif.frames[i].texture;
    auto png = platform::encodePng(frame.pixels().data(), frame.width(), frame.height());
    const std::string name = gifFrameFileName(package, static_cast<int>(i));
    if (!png) return MediaError{name + ": " + png.error()};
    if (std::string error = DataPaths::writeFile(pathOf(folder, name), png.value(), kCacheWrite); !error.empty()) {
      return MediaError{name + ": " + error};
    }
    // Delays are appended in frame order, so delay i belongs to frame file i.
    index.delays.push_back(gif.frames[i].delay);
  }
  std::string text = GifIndexFile::format(index);
  std::vector<uint8_t> bytes(text.begin(), text.end());
  if (std::string error = DataPaths::writeFile(indexPath, bytes, kCacheWrite); !error.empty()) {
    return MediaError{gifIndexFileName(package) + ": " + error};
  }
  return index.frameCount;
}

}  // namespace MxtAdSdk
