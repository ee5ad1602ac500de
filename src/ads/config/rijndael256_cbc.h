#pragma once
// Rijndael-256 in CBC mode with PKCS#7 padding to the 32-byte block.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ads/config/rijndael256.h"

namespace MxtAdSdk {

struct Rijndael256Cbc {
  using Iv = std::span<const uint8_t, Rijndael256::kBlockSize>;

  static std::vector<uint8_t> encrypt(const Rijndael256& cipher, Iv iv, std::span<const uint8_t> plain);
  // No value when the length is not a positive multiple of the block or the padding is not
  // exactly PKCS#7 (every padding byte holds the padding length, 1 to 32).
  static std::optional<std::vector<uint8_t>> decrypt(const Rijndael256& cipher, Iv iv, std::span<const uint8_t> data);
  // Into `out` (resized to data.size(), padding kept; must not alias `data`); for callers that
  // reuse a buffer. False when the length is not a positive multiple of the block.
  static bool decryptRaw(const Rijndael256& cipher, Iv iv, std::span<const uint8_t> data, std::vector<uint8_t>& out);
  // Length of the text without its padding, or no value when the padding is not valid.
  static std::optional<size_t> unpaddedLength(std::span<const uint8_t> decrypted);
};

}  // namespace MxtAdSdk
