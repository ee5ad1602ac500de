// The Base64 decoder with arbitrary text, and the encoder with arbitrary bytes.
// Properties: decoding never raises; what decodes re-encodes to a text that decodes to the same
// bytes, of the length the input implies; encoding any bytes decodes back to them, also with
// line breaks inserted.
#include <cstdint>
#include <string>
#include <vector>

#include "ads/config/base64.h"
#include "fuzz_check.h"

using MxtAdSdk::Base64;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto decoded = FUZZ_NO_THROW("Base64::decode", Base64::decode(text));
  if (decoded) {
    size_t symbols = 0, pads = 0;
    for (char c : text) {
      if (c == '=') ++pads;
      else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') ++symbols;
    }
    FUZZ_CHECK((symbols + pads) % 4 == 0, "accepted a text whose length is not a multiple of 4");
    FUZZ_CHECK(decoded->size() == (symbols + pads) / 4 * 3 - pads, "decoded length does not match the text");
    auto again = Base64::decode(Base64::encode(*decoded));
    FUZZ_CHECK(again && *again == *decoded, "re-encoding changes the bytes");
  }

  std::span<const uint8_t> bytes(data, size);
  std::string encoded = Base64::encode(bytes);
  FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4, "encoded length");
  std::string wrapped;
  for (size_t i = 0; i < encoded.size(); ++i) {
    if (i % 76 == 0 && i) wrapped += "\r\n";
    wrapped += encoded[i];
  }
  auto back = Base64::decode(wrapped);
  FUZZ_CHECK(back && std::vector<uint8_t>(bytes.begin(), bytes.end()) == *back, "decode(encode(b)) is not b");
  return 0;
}
