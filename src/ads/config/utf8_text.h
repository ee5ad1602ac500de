#pragma once
// Turns bytes into well-formed UTF-8 text: every ill-formed sequence (stray continuation byte,
// overlong form, surrogate, code point above U+10FFFF, truncated sequence) becomes U+FFFD,
// one replacement per maximal ill-formed subpart, as the documents' producer decodes them.
#include <cstdint>
#include <span>
#include <string>

namespace MxtAdSdk {

struct Utf8Text {
  static std::string fromBytes(std::span<const uint8_t> bytes);
};

}  // namespace MxtAdSdk
