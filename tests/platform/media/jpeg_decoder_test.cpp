// JPEG files whose scans use Huffman tables they never define: the decoder library would read
// such a table from uninitialised memory (found by fuzzing), so they are refused.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/jpeg_decoder.h"

namespace {

std::vector<uint8_t> progressiveOnePixel(bool defineAcTable) {
  std::vector<uint8_t> f = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  f.insert(f.end(), 64, 1);  // quantisation table 0
  const std::vector<uint8_t> sof = {0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00};
  f.insert(f.end(), sof.begin(), sof.end());
  auto table = [&f](uint8_t classAndId) {  // one code, for symbol 0
    const std::vector<uint8_t> head = {0xFF, 0xC4, 0x00, 0x14, classAndId, 1};
    f.insert(f.end(), head.begin(), head.end());
    f.insert(f.end(), 15, 0);
    f.push_back(0);
  };
  table(0x00);  // DC table 0
  const std::vector<uint8_t> dcScan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
  f.insert(f.end(), dcScan.begin(), dcScan.end());
  if (defineAcTable) table(0x10);  // AC table 0
  const std::vector<uint8_t> acScan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x00, 0x00};
  f.insert(f.end(), acScan.begin(), acScan.end());
  f.push_back(0xFF);
  f.push_back(0xD9);
  return f;
}

}  // namespace

TEST(JpegDecoder, ScanWithAnUndefinedHuffmanTableIsRefused) {
  auto bad = platform::decodeJpeg(progressiveOnePixel(false));
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "JPEG: a scan uses a Huffman table the file does not define");

  auto good = platform::decodeJpeg(progressiveOnePixel(true));
  ASSERT_TRUE(good.ok()) << good.error();
  EXPECT_EQ(good.value().width, 1);
  EXPECT_EQ(good.value().height, 1);
}
