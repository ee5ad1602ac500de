/*
 * Converts between bytes and Base64 text, three bytes to four characters. Decoding classifies each
 * character through a table built at compile time, gathers sextets into a group and writes bytes
 * when the group is full or the padding has completed it.
 */
#include "ads/config/base64.h"

#include <array>

namespace MxtAdSdk {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The markers are negative so that they cannot collide with the sextet values 0 to 63.
constexpr int8_t kSkip = -2;
constexpr int8_t kPad = -3;
constexpr int8_t kBad = -1;

constexpr std::array<int8_t, 256> makeTable() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = kBad;
  for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
  t['='] = kPad;
  return t;
}
constexpr auto kTable = makeTable();

}  // namespace

std::string Base64::encode(std::span<const uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" becomes 0x4D616E, whose sextets 19, 22, 5 and 46 give "TWFu".
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    // The missing bytes count as zero bits: "M" alone gives sextets 19 and 16, then two pads,
    // "TQ==".
    uint32_t v = uint32_t{bytes[i]} << 16;
    if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t quad = 0;
  int have = 0;  // sextets in the current group
  int pads = 0;  // "=" seen; only whitespace and further "=" may follow
  for (char ch : text) {
    int8_t v = kTable[static_cast<uint8_t>(ch)];
    if (v == kSkip) continue;
    if (v == kBad) return std::nullopt;
    if (v == kPad) {
      // Padding stands for the third or fourth sextet of a group only.
      if (have + pads < 2) return std::nullopt;
      // Two sextets take two pads and three take one; a further pad is refused.
      if (++pads > 2 || have + pads > 4) return std::nullopt;
      continue;
    }
    // Data after a pad is refused, so two padded texts cannot be joined.
    if (pads > 0) return std::nullopt;
    quad = (quad << 6) | static_cast<uint32_t>(v);
    if (++have == 4) {
      out.push_back(static_cast<uint8_t>(quad >> 16));
      out.push_back(static_cast<uint8_t>(quad >> 8));
      out.push_back(static_cast<uint8_t>(quad));
      quad = 0;
      have = 0;
    }
  }
  if (pads == 0) {
    // Empty or blank text gets past this and decodes to no bytes, which is a valid result.
    if (have != 0) return std::nullopt;  // unpadded tail
    return out;
  }
  // Refuses padding that is too short, such as "TQ=".
  if (have + pads != 4) return std::nullopt;
  if (have == 2) {
    // Two sextets hold 12 bits, the low 4 of them filler: for "TQ==" 1232 >> 4 is 77, "M".
    out.push_back(static_cast<uint8_t>(quad >> 4));
  } else {  // have == 3
    // Three sextets hold 18 bits, the low 2 of them filler: "TWE=" gives 77 and 97, "Ma".
    out.push_back(static_cast<uint8_t>(quad >> 10));
    out.push_back(static_cast<uint8_t>(quad >> 2));
  }
  return out;
}

}  // namespace MxtAdSdk
