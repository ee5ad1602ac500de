#include "platform/media/internal/png_direct_reader.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr size_t kSignature = 8;
constexpr uint8_t kPalette = 3, kRgb = 2, kRgba = 6;  // colour types

uint32_t bigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

struct Chunk {
  std::string_view type;
  std::span<const uint8_t> data;
};

// Walks the chunks after the signature; false at the end or at anything malformed (length past
// the file, wrong checksum).
class ChunkWalker {
 public:
  explicit ChunkWalker(std::span<const uint8_t> bytes) : bytes_(bytes), at_(kSignature) {}

  bool next(Chunk& chunk) {
    if (at_ + 12 > bytes_.size()) return false;
    const size_t length = bigEndian32(bytes_.data() + at_);
    if (length > bytes_.size() - at_ - 12) return false;
    const uint8_t* typeAndData = bytes_.data() + at_ + 4;
    const uint32_t crc = bigEndian32(typeAndData + 4 + length);
    if (crc32_z(crc32_z(0, nullptr, 0), typeAndData, 4 + length) != crc) return false;
    chunk.type = std::string_view(reinterpret_cast<const char*>(typeAndData), 4);
    chunk.data = bytes_.subspan(at_ + 8, length);
    at_ += 12 + length;
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_;
};

struct Picture {
  uint32_t width = 0, height = 0;
  uint8_t bitDepth = 0, colourType = 0;
  std::array<uint8_t, 256 * 4> table{};  // RGBA entries
  size_t tableSize = 0;
  std::vector<uint8_t> compressed;  // the IDAT chunks' data, joined
};

// No gamma, or one close enough to sRGB's that the general reader leaves the values alone (its
// threshold: 5 % off the ratio to 1/2.2).
bool sRgbGamma(std::span<const uint8_t> data) {
  if (data.size() != 4) return false;
  const int64_t ratio = (int64_t{bigEndian32(data.data())} * 11 + 2) / 5;  // 100000 for 1/2.2
  return ratio >= 95000 && ratio <= 105000;
}

bool readHeader(std::span<const uint8_t> data, Picture& p) {
  if (data.size() != 13) return false;
  p.width = bigEndian32(data.data());
  p.height = bigEndian32(data.data() + 4);
  p.bitDepth = data[8];
  p.colourType = data[9];
  const bool compressionFilterInterlace = data[10] == 0 && data[11] == 0 && data[12] == 0;
  const bool kind = p.colourType == kPalette
                        ? (p.bitDepth == 1 || p.bitDepth == 2 || p.bitDepth == 4 || p.bitDepth == 8)
                        : (p.bitDepth == 8 && (p.colourType == kRgb || p.colourType == kRgba));
  return compressionFilterInterlace && kind && checkImageSize(p.width, p.height, "PNG").ok();
}

// The chunks of a plain file of a direct kind, in the order the format asks for.
bool readChunks(std::span<const uint8_t> bytes, Picture& p) {
  ChunkWalker walker(bytes);
  Chunk chunk;
  if (!walker.next(chunk) || chunk.type != "IHDR" || !readHeader(chunk.data, p)) return false;
  bool sawData = false, dataEnded = false, sawTable = false;
  while (walker.next(chunk)) {
    if (chunk.type == "IEND") return sawData && (p.colourType != kPalette || sawTable);
    if (chunk.type == "IDAT") {
      if (dataEnded || (p.colourType == kPalette && !sawTable)) return false;
      sawData = true;
      p.compressed.insert(p.compressed.end(), chunk.data.begin(), chunk.data.end());
      continue;
    }
    if (sawData) dataEnded = true;
    if (chunk.type == "PLTE") {
      if (sawTable || sawData || chunk.data.size() % 3 != 0 || chunk.data.empty() || chunk.data.size() > 256 * 3) {
        return false;
      }
      sawTable = true;
      p.tableSize = chunk.data.size() / 3;
      for (size_t i = 0; i < p.tableSize; ++i) {
        std::memcpy(&p.table[i * 4], &chunk.data[i * 3], 3);
        p.table[i * 4 + 3] = 255;
      }
    } else if (chunk.type == "tRNS") {
      // Only a colour table's alpha entries; an RGB transparency colour is the general reader's.
      if (p.colourType != kPalette || !sawTable || sawData || chunk.data.size() > p.tableSize) return false;
      for (size_t i = 0; i < chunk.data.size(); ++i) p.table[i * 4 + 3] = chunk.data[i];
    } else if (chunk.type == "gAMA") {
      if (!sRgbGamma(chunk.data)) return false;
    } else if (chunk.type == "iCCP" || chunk.type == "IHDR" || (chunk.type[0] & 0x20) == 0) {
      return false;  // a colour profile, a second header or a critical chunk we do not know
    }
    // Other ancillary chunks (sRGB, cHRM, text, time, background...) change no pixel value.
  }
  return false;  // no IEND
}

// One call of inflate over the whole stream into exactly `size` bytes. The stream's own Adler-32
// of the pixels is not computed again (libpng offers the same skip): every chunk's CRC has already
// vouched for the compressed bytes.
bool inflateAll(const std::vector<uint8_t>& compressed, uint8_t* out, size_t size) {
  // The zlib header: deflate with a window of at most 32 KB, its check bits, no preset dictionary.
  if (compressed.size() < 2) return false;
  const unsigned method = compressed[0], flags = compressed[1];
  if ((method & 0x0f) != 8 || (method >> 4) > 7 || (method << 8 | flags) % 31 != 0 || (flags & 0x20) != 0) {
    return false;
  }
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  z.next_in = const_cast<Bytef*>(compressed.data() + 2);
  z.avail_in = static_cast<uInt>(compressed.size() - 2);
  z.next_out = out;
  z.avail_out = static_cast<uInt>(size);
  const int status = inflate(&z, Z_FINISH);
  const bool whole = status == Z_STREAM_END && z.avail_out == 0;
  inflateEnd(&z);
  return whole;
}

uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes each row's filter in place; `prior` is the previous row (zeros above the first).
bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t length, size_t bpp) {
  switch (filter) {
    case 0: return true;
    case 1:
      for (size_t i = bpp; i < length; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) row[i] = uint8_t(row[i] + prior[i]);
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i) {
        const int left = i >= bpp ? row[i - bpp] : 0;
        row[i] = uint8_t(row[i] + ((left + prior[i]) >> 1));
      }
      return true;
    case 4:
      for (size_t i = 0; i < length; ++i) {
        const int left = i >= bpp ? row[i - bpp] : 0;
        const int upLeft = i >= bpp ? prior[i - bpp] : 0;
        row[i] = uint8_t(row[i] + paeth(left, prior[i], upLeft));
      }
      return true;
    default: return false;
  }
}

// The unfiltered row as RGBA; false at a colour index past the table.
bool expandRow(const Picture& p, const uint8_t* row, uint8_t* target) {
  if (p.colourType == kRgba) {
    std::memcpy(target, row, size_t(p.width) * 4);
    return true;
  }
  if (p.colourType == kRgb) {
    for (uint32_t x = 0; x < p.width; ++x) {
      std::memcpy(target + size_t(x) * 4, row + size_t(x) * 3, 3);
      target[size_t(x) * 4 + 3] = 255;
    }
    return true;
  }
  const unsigned depth = p.bitDepth, mask = (1u << depth) - 1, perByte = 8 / depth;
  for (uint32_t x = 0; x < p.width; ++x) {
    const unsigned shift = 8 - depth * (x % perByte + 1);
    const unsigned index = depth == 8 ? row[x] : (row[x / perByte] >> shift) & mask;
    if (index >= p.tableSize) return false;
    std::memcpy(target + size_t(x) * 4, &p.table[index * 4], 4);
  }
  return true;
}

}  // namespace

std::optional<RgbaImage> readPngDirect(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kMagic[kSignature] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < kSignature || std::memcmp(bytes.data(), kMagic, kSignature) != 0) return std::nullopt;
  Picture p;
  if (!readChunks(bytes, p)) return std::nullopt;

  const size_t channels = p.colourType == kPalette ? 1 : p.colourType == kRgb ? 3 : 4;
  const size_t bpp = p.colourType == kPalette ? 1 : channels;  // bytes a filter looks back
  const size_t rowBytes = (size_t(p.width) * channels * p.bitDepth + 7) / 8;
  const size_t filteredSize = (rowBytes + 1) * p.height;
  std::unique_ptr<uint8_t[]> filtered(new uint8_t[filteredSize]);  // every byte is inflated into
  if (!inflateAll(p.compressed, filtered.get(), filteredSize)) return std::nullopt;

  RgbaImage out;
  out.width = static_cast<int>(p.width);
  out.height = static_cast<int>(p.height);
  out.pixels.resize(size_t(p.width) * size_t(p.height) * 4);
  const std::vector<uint8_t> zeros(rowBytes, 0);
  const uint8_t* prior = zeros.data();
  for (uint32_t y = 0; y < p.height; ++y) {
    uint8_t* line = filtered.get() + size_t(y) * (rowBytes + 1);
    uint8_t* row = line + 1;
    if (!unfilterRow(line[0], row, prior, rowBytes, bpp)) return std::nullopt;
    if (!expandRow(p, row, out.pixels.data() + size_t(y) * size_t(p.width) * 4)) return std::nullopt;
    prior = row;
  }
  return out;
}

}  // namespace platform
