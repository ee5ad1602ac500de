/*
 * Computes CRC-32 a byte at a time, lowest bit first, from a table built at compile time.
 */
#include "platform/prefs/crc32.h"

#include <array>

namespace platform {

namespace {

constexpr std::array<uint32_t, 256> makeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = makeTable();

}  // namespace

uint32_t crc32(std::string_view bytes, uint32_t crc) {
  // Undoes the closing inversion of an earlier result, so calls chain; a starting 0 becomes all
  // ones.
  crc = ~crc;
  for (unsigned char b : bytes) crc = kTable[(crc ^ b) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

}  // namespace platform
