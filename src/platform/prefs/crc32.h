#pragma once
// CRC-32 (the IEEE 802.3 polynomial, as in zlib, PNG and gzip).
#include <cstdint>
#include <string_view>

namespace platform {

// Continues a running CRC: crc32(b, crc32(a)) == crc32(a + b).
uint32_t crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace platform
