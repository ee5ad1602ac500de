#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding). The decoder is strict about the alphabet,
// the length and the padding, and skips spaces, tabs, CR and LF anywhere in the text, as the
// producer of the configuration documents does.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MxtAdSdk {

struct Base64 {
  static std::string encode(std::span<const uint8_t> bytes);
  // No value when the text is not valid Base64.
  static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};

}  // namespace MxtAdSdk
