// The index file of a cached GIF: what the writer makes, and every way a damaged or hostile
// file is refused (a refused index means the GIF is not cached).
#include <gtest/gtest.h>

#include "ads/promo/gif_index_file.h"

using namespace MxtAdSdk;

TEST(GifIndexFile, WrittenAsFivePlusOneLinePerFrameWithoutAFinalLineBreak) {
  GifIndex ix{"com.studio.racer", 0, 3, 64, 32, {0.1f, 0.07f, 2.0f}};
  const std::string text = GifIndexFile::format(ix);
  EXPECT_EQ(text, "com.studio.racer\n0\n3\n64\n32\n0.1\n0.07\n2");
  GifIndexParse back = GifIndexFile::parse(text, "com.studio.racer");
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.index.frameCount, 3);
  EXPECT_EQ(back.index.width, 64);
  EXPECT_EQ(back.index.height, 32);
  EXPECT_FLOAT_EQ(back.index.delays[1], 0.07f);
}

TEST(GifIndexFile, DamagedOrHostileIndexesAreRefusedWithTheLineAtFault) {
  struct Case {
    std::string text;
    const char* errorPart;
  } cases[] = {
      {"", "lines"},
      {"p\n0\n1\n4\n4", "1 frames"},  // no delay line
      {"p\n0\n2\n4\n4\n0.1", "1 delay lines for 2 frames"},
      {"p\n0\n1\n4\n4\n0.1\n0.1", "2 delay lines for 1 frames"},
      {"other\n0\n1\n4\n4\n0.1", "line 1"},  // another GIF's index
      {"p\nx\n1\n4\n4\n0.1", "line 2"},
      {"p\n0\n0\n4\n4", "line 3"},  // no frames
      {"p\n0\n-3\n4\n4\n0.1", "line 3"},
      {"p\n0\n99999999\n4\n4\n0.1", "line 3"},  // a frame count meant to exhaust memory
      {"p\n0\n1\n4\n0\n0.1", "not positive"},
      {"p\n0\n1\n4 \n4\n0.1", "lines 4-5"},
      {"p\n0\n1\n100000\n100000\n0.1", "lines 4-5"},  // larger than any decoder builds
      {"p\n0\n1000\n8192\n8192\n" + std::string(), "pixel budget"},
      {"p\n0\n1\n4\n4\n-1", "line 6"},
      {"p\n0\n1\n4\n4\nnan", "line 6"},
      {"p\n0\n1\n4\n4\n1e9", "line 6"},
      {"p\n0\n1\n4\n4\n9999", "line 6"},
      {"p\n0\n1\n4\n4\n0.1\n", "2 delay lines"},  // a final line break
      {std::string(70000, 'p'), "bytes"},
  };
  for (const auto& c : cases) {
    GifIndexParse p = GifIndexFile::parse(c.text, "p");
    EXPECT_FALSE(p.ok()) << c.text.substr(0, 40);
    EXPECT_NE(p.error.find(c.errorPart), std::string::npos) << c.text.substr(0, 40) << " -> " << p.error;
  }
}
