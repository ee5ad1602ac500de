// The ad call helpers: the loading overlay, the delayed request and the big-banner flag.
#include <gtest/gtest.h>

#include "ad_run.h"
#include "ads/config/ad_ids.h"
#include "ads/mediation/ad_calling_helper.h"
#include "ads/mediation/ad_delay.h"
#include "ads/mediation/ad_load_warning.h"

namespace {

using adtest::AdRun;
using MxtAdSdk::AdCallingHelper;
using MxtAdSdk::AdLoadWarning;
using MxtAdSdk::AdType;

// Logged when the delayed GP request goes out, so its presence or absence dates the request.
const char* kGpRequest = "*************Load_Instertitial from Helper  GP  **************";

TEST(AdCallHelpers, RequestComesAfterTheDelayInRealTimeAlsoWhilePaused) {
  AdRun run(adtest::Attrs{{"GpAdOrder", "fb"}});
  MxtAdSdk::AdIDs::AdDelayValue = MxtAdSdk::ConfigText("1.5");
  run.seconds(2);
  // With scale 0 the scaled clock stands still, so a delay counted in game time would never end.
  // The checks at 1.4 s and 1.6 s enclose the 1.5 s delay.
  run.world.time().setTimeScale(0);
  AdLoadWarning::CallAdWarning(run.world, AdType::GP);
  EXPECT_TRUE(run.logged("Activing"));
  EXPECT_TRUE(run.world.find("AdLoading(Clone)")) << "the overlay is made from its prefab";
  run.seconds(1.4);
  EXPECT_FALSE(run.logged(kGpRequest));
  EXPECT_FALSE(run.overlay().isShowing());
  run.seconds(0.2);
  EXPECT_TRUE(run.logged(kGpRequest));
  EXPECT_EQ(run.events("ADShow Facebook"), 1);
  EXPECT_EQ(run.events("Direct Ad Calling Without Mopub"), 2);
  // The overlay hid itself at the end of its animation.
  EXPECT_FALSE(run.world.find("AdLoading(Clone)", true)->activeSelf());
}

TEST(AdCallHelpers, TwoCallsInQuickSuccessionEndInTwoRequests) {
  AdRun run(adtest::Attrs{{"SelectionAdOrder", ""}}, adtest::allFilled(0.0));
  AdLoadWarning::CallAdWarning(run.world, AdType::SELECTION);
  run.world.frame();
  // Comes one frame later, while the first call is still waiting; it neither cancels that call nor
  // merges with it. Fill 0 keeps ads from covering the scene.
  AdLoadWarning::CallAdWarning(run.world, AdType::SELECTION);
  run.seconds(1.2);
  EXPECT_EQ(run.logCount("*************Load_Instertitial from Helper  SELECTION  **************"), 2);
  EXPECT_EQ(run.logCount("Null"), 1) << "one overlay for the scene";
}

TEST(AdCallHelpers, ADelayThatIsNotASecondCountAsksForNoInterstitial) {
  // Covers text, empty, negative, non-finite, trailing letters, hexadecimal and a value too large
  // for a double. None may fall back to zero or a default delay, which the 3 s wait would reveal.
  for (const char* delay : {"abc", "", "-2", "inf", "nan", "1.5s", "0x10", "1e999"}) {
    SCOPED_TRACE(delay);
    AdRun run(adtest::Attrs{{"GpAdOrder", "fb"}});
    MxtAdSdk::AdIDs::AdDelayValue = MxtAdSdk::ConfigText(delay);
    run.seconds(1);
    AdLoadWarning::CallAdWarning(run.world, AdType::GP);
    run.seconds(3);
    EXPECT_FALSE(run.logged(kGpRequest));
    EXPECT_EQ(run.events("ADShow Facebook"), 0);
    EXPECT_FALSE(run.overlay().isShowing());
  }
}

TEST(AdCallHelpers, DelayTextIsReadAsADecimalNumberOfSeconds) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  // The doubles are compared exactly, so "3e-1" must give the same value as the literal 0.3;
  // computing 3 * 0.1 would miss it by the last bit.
  for (const Case& c :
       {Case{"1", 1.0}, Case{"1.5", 1.5}, Case{" 2 ", 2.0}, Case{"0", 0.0}, Case{"3e-1", 0.3}, Case{"+1", 1.0},
        Case{".", std::nullopt}, Case{"-0.5", std::nullopt}, Case{"NaN", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MxtAdSdk::parseAdDelay(c.text), c.seconds);
  }
}

TEST(AdCallHelpers, HideBigBannerWithoutABigBannerOnlyClearsPanelActivate) {
  AdRun run;
  // Set by hand, since no big banner was requested. The call must clear the flag anyway, without
  // logging that it hid a banner.
  AdCallingHelper::PanelActivate = true;
  AdCallingHelper::HideBigBanner(run.world);
  EXPECT_FALSE(*AdCallingHelper::PanelActivate);
  EXPECT_TRUE(run.logged("!!!!!!!!!!!!!!!!!!!!!! HideBigBanner PanelActivate Flag True"));
  EXPECT_FALSE(run.logged("hide big banner"));
}

TEST(AdCallHelpers, NoAdManagerNoOverlayAndNoRequest) {
  AdRun run(adtest::Attrs{}, adtest::allFilled(1.0), false);
  AdLoadWarning::CallAdWarning(run.world, AdType::EXIT);
  run.seconds(2);
  // The second argument makes find return inactive objects too, so an overlay that was made and
  // already hidden would also be caught.
  EXPECT_EQ(run.world.find("AdLoading(Clone)", true), nullptr);
  EXPECT_FALSE(run.logged("Activing"));
}

}  // namespace
