/*
 * Converts a GIF index to text and back. The text has five header lines (name, id, frame count,
 * width, height) and then one delay per frame, with no line end after the last. parse() treats the
 * text as unchecked input: it stops at the first fault, and it limits the frame count and size
 * before it makes room for the delays.
 */
#include "ads/promo/gif_index_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/media/gif_decoder.h"
#include "platform/media/rgba_image.h"

namespace MxtAdSdk {

namespace {

// The views point into `text` and are valid only as long as it is. A line end at the very end
// yields one more, empty line, which makes the line count in parse() wrong.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool parseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be consumed, so "12x" fails; from_chars also takes no leading space or
  // plus sign.
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool parseDelay(std::string_view s, float& out) {
  // Plain decimal text: digits with at most one point, as the writer makes it.
  if (s.empty() || s.size() > 32) return false;
  bool point = false, digit = false;
  for (char c : s) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      // Stops a sign, an exponent, "inf" and "nan", some of which from_chars would accept: "-1"
      // and "1e3" both end here.
      return false;
    }
  }
  // Refuses a lone point, which passes the loop above.
  if (!digit) return false;
  double value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  out = static_cast<float>(value);
  // Tested after narrowing to float, since that is the value that is kept.
  return std::isfinite(out) && out <= GifIndexFile::kMaxDelay;
}

GifIndexParse failure(std::string error) {
  GifIndexParse p;
  p.error = std::move(error);
  return p;
}

}  // namespace

std::string GifIndexFile::format(const GifIndex& index) {
  std::string text = index.name + "\n" + std::to_string(index.id) + "\n" + std::to_string(index.frameCount) + "\n" +
                     std::to_string(index.width) + "\n" + std::to_string(index.height);
  for (float d : index.delays) {
    char buf[32];
    // Three decimals are kept, so a delay of 0.0333 s is stored as 0.033.
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(d));
    std::string s = buf;
    // "0.100" -> "0.1", "2.000" -> "2"
    while (s.back() == '0') s.pop_back();
    // The zero trimming stops at the point, so "10.000" becomes "10." and then "10", keeping the
    // zero of the whole number.
    if (s.back() == '.') s.pop_back();
    text += "\n" + s;
  }
  return text;
}

GifIndexParse GifIndexFile::parse(std::string_view text, std::string_view expectedName) {
  if (text.size() > kMaxBytes) {
    return failure("index file is " + std::to_string(text.size()) + " bytes (at most " + std::to_string(kMaxBytes) +
                   ")");
  }
  std::vector<std::string_view> lines = splitLines(text);
  // Makes the five header lines readable by index. The exact count is checked further down, once
  // the number of frames is known.
  if (lines.size() < 5) {
    return failure("index file has " + std::to_string(lines.size()) + " lines (at least 6)");
  }
  GifIndexParse p;
  GifIndex& ix = p.index;
  ix.name = std::string(lines[0]);
  if (ix.name.empty()) return failure("line 1: no name");
  // An empty expected name skips the comparison and accepts an index of any name.
  if (!expectedName.empty() && ix.name != expectedName) {
    return failure("line 1: the index names another GIF");
  }
  if (!parseInt(lines[1], ix.id)) return failure("line 2: the id is not an integer");
  if (!parseInt(lines[2], ix.frameCount) || ix.frameCount < 1 || ix.frameCount > kMaxFrames) {
    return failure("line 3: the frame count is not a number from 1 to " + std::to_string(kMaxFrames));
  }
  if (!parseInt(lines[3], ix.width) || !parseInt(lines[4], ix.height)) {
    return failure("lines 4-5: the size is not two integers");
  }
  if (ix.width < 1 || ix.height < 1) return failure("lines 4-5: the size is not positive");
  platform::MediaStatus size = platform::checkImageSize(ix.width, ix.height, "GIF frame");
  if (!size) return failure("lines 4-5: " + size.error());
  // The first factor makes the whole product 64 bits wide, so a large size times many frames does
  // not overflow an int.
  const int64_t total = int64_t{ix.width} * ix.height * ix.frameCount;
  if (total > platform::GifDecodeOptions().maxTotalPixels) {
    return failure("frames of " + std::to_string(ix.width) + "x" + std::to_string(ix.height) + " times " +
                   std::to_string(ix.frameCount) + " exceed the GIF pixel budget");
  }
  // Three frames need exactly 8 lines. This must hold before the loop below indexes the delay
  // lines.
  if (lines.size() != 5 + static_cast<size_t>(ix.frameCount)) {
    return failure("index file has " + std::to_string(lines.size() - 5) + " delay lines for " +
                   std::to_string(ix.frameCount) + " frames");
  }
  ix.delays.resize(static_cast<size_t>(ix.frameCount));
  for (int i = 0; i < ix.frameCount; ++i) {
    if (!parseDelay(lines[5 + static_cast<size_t>(i)], ix.delays[static_cast<size_t>(i)])) {
      return failure("line " + std::to_string(6 + i) + ": not a delay in seconds");
    }
  }
  return p;
}

}  // namespace MxtAdSdk
