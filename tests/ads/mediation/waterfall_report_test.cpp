// The waterfall report on the real controller and adapters.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "ads/mediation/waterfall_report.h"

namespace {

using MxtAdSdk::runWaterfall;
using MxtAdSdk::WaterfallOptions;

// The two orders differ on purpose of comparison: fb leads for GP, admob for rewarded and banner,
// so a report that ignored the document's order would fail. The one fill value goes to every
// network.
WaterfallOptions options(double fill, int requests) {
  WaterfallOptions o;
  o.document = configtest::document({configtest::with(
      configtest::requiredAttrs(),
      {{"GpAdOrder", "fb,admob"}, {"RewardVideoAdOrder", "admob,fb"}, {"BannerAdOrder", "admob,fb"}})});
  o.fills = adtest::allFilled(fill);
  o.requests = requests;
  o.secondsBetween = 3;
  o.assetsDir = adtest::runOptions().assetsDir;
  return o;
}

// Returns a reference into p, which must outlive it. A missing key throws and so fails the test by
// name.
const MxtAdSdk::WaterfallRow& row(const MxtAdSdk::WaterfallPlacement& p, const std::string& key) {
  for (auto& r : p.networks)
    if (r.network == key) return r;
  throw std::runtime_error("no row " + key);
}

TEST(WaterfallReport, FullFillServesEveryRequestFromTheFirstNetwork) {
  auto report = runWaterfall(options(1.0, 4));
  // A report with an error may have no placements, so the test stops here before it reads them by
  // index.
  ASSERT_EQ(report.error, "");
  ASSERT_EQ(report.placements.size(), 5u);
  const auto& gp = report.placements[1];
  EXPECT_EQ(gp.placement, "GP");
  EXPECT_EQ(gp.shown, 4);
  EXPECT_EQ(gp.fallbacks, 0);
  EXPECT_EQ(row(gp, "fb").impressions, 4);
  EXPECT_EQ(row(gp, "admob").impressions, 0);
  const auto& rewarded = report.placements[4];
  EXPECT_EQ(rewarded.rewards, 4);
  EXPECT_EQ(row(report.placements[3], "admob").impressions, 4);
  auto j = MxtAdSdk::waterfallJson(report);
  EXPECT_EQ(j["placements"][1]["networks"][1]["fill_share"], 1.0);
  EXPECT_NE(MxtAdSdk::waterfallTable(report).find("GP (interstitial): 4 requests, 4 shown, 0 reached the fallback"),
            std::string::npos);
}

TEST(WaterfallReport, NoFillEndsEveryRequestInTheFallback) {
  auto report = runWaterfall(options(0.0, 3));
  ASSERT_EQ(report.error, "");
  for (const auto& p : report.placements) {
    SCOPED_TRACE(p.placement);
    EXPECT_EQ(p.shown, 0);
    EXPECT_EQ(p.fallbacks, 3);
  }
  // A lower bound: fb is asked at least once for each of the three requests, and repeated loads
  // are allowed.
  EXPECT_GE(row(report.placements[1], "fb").loads, 3);
}

TEST(WaterfallReport, BadInputIsNamed) {
  auto o = options(1.0, 2);
  // A fill of 2 lies outside the range, and the error must give the full path to the value.
  o.fills = {{"admob", {{"interstitial", {{"fill", 2}}}}}};
  EXPECT_EQ(runWaterfall(o).error, "fill rates: admob.interstitial.fill: 2 is not in [0, 1]");
  o = options(1.0, 2);
  // The document lacks the required attributes; only the start of the message is checked.
  o.document = "<Root><IDs AdmobBanner=\"x\"/></Root>";
  EXPECT_NE(runWaterfall(o).error.find("the document: "), std::string::npos);
}

}  // namespace
