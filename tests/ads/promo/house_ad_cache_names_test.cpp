// Package ids from the configuration's URLs and the cache names made from them.
#include <gtest/gtest.h>

#include "ads/promo/house_ad_cache_names.h"

using namespace MxtAdSdk;

TEST(HouseAdCacheNames, IconPackageIsTheLastSegmentWithoutItsExtension) {
  struct Case {
    const char* url;
    const char* package;
  } cases[] = {
      {"http://cdn.example/icons/com.studio.racer.png", "com.studio.racer"},
      {"http://cdn.example/com.studio.racer", "com.studio"},  // the last "." of the segment
      {"com.studio.racer.png", "com.studio.racer.png"},       // no "/": unchanged
      {"http://cdn.example/icons/racer", "racer"},            // a "." elsewhere, none in the segment
      {"plainname", "plainname"},                             // neither: unchanged
      {"http://cdn.example/icons/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(iconProductName(c.url), c.package) << c.url;
}

TEST(HouseAdCacheNames, NamesOfEachKindOfFile) {
  EXPECT_EQ(iconFileName("com.studio.racer"), "com.studio.racer.png");
  EXPECT_EQ(fullScreenFileName("com.studio.racer"), "com.studio.racer%fullinster.png");
  EXPECT_EQ(gifFrameFileName("com.studio.racer", 11), "com.studio.racer_gif_11.png");
  EXPECT_EQ(gifIndexFileName("com.studio.racer"), "com.studio.racer_gif_.txt");
}

TEST(HouseAdCacheNames, PackagesThatCannotNameACacheFileAreRefused) {
  EXPECT_EQ(cacheNameProblem("com.studio.racer"), "");
  EXPECT_NE(cacheNameProblem(""), "");
  EXPECT_NE(cacheNameProblem(".."), "");
  EXPECT_NE(cacheNameProblem("a\\b"), "");
  EXPECT_NE(cacheNameProblem(std::string("a\0b", 3)), "");
  EXPECT_NE(cacheNameProblem(std::string(240, 'x')), "");  // its frame names pass 255 bytes
}
