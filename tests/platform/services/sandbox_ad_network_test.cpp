/*
 * Drives one simulated ad network directly, through ad handles, with a listener that writes down
 * the events in order. Two clocks matter: the network's advance() delivers load results and opened
 * events, and the overlay's advance() runs the viewing time of the ad on screen. Loads resolve
 * after a set latency with a seeded draw against the fill rate, or by hand in manual mode. A
 * handle has to be loaded before show() succeeds, and showing a full-screen ad uses that load up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_networks/sandbox_ad_handle.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"

namespace platform {
namespace {

// Turns each callback into a short text, so one comparison checks both which events came and their
// order. Closing is written in two forms, depending on whether the ad was watched to the end.
struct Recorder : SandboxAdNetwork::Listener {
  std::vector<std::string> events;
  void adLoaded() override { events.push_back("loaded"); }
  void adFailed(const std::string& e) override { events.push_back("failed:" + e); }
  void adOpened() override { events.push_back("opened"); }
  void adCompleted() override { events.push_back("completed"); }
  void adClosed(bool c) override { events.push_back(c ? "closed:watched" : "closed:early"); }
  void adClicked() override { events.push_back("clicked"); }
};

// Gives three kinds of ad the same settings and the network an overlay of its own, so tests do not
// see each other's ads. The ads last 2 seconds, which the viewing steps below rely on.
std::shared_ptr<SandboxAdNetwork> makeNetwork(double fill, double latency, uint64_t seed = 1, bool manual = false) {
  SandboxNetworkSettings s;
  s.manual = manual;
  SandboxAdSettings a;
  a.fill = fill;
  a.latency = latency;
  a.seed = seed;
  a.error = "No fill here";
  a.duration = 2.0;
  s.kinds[AdKind::Interstitial] = a;
  s.kinds[AdKind::Rewarded] = a;
  s.kinds[AdKind::Banner] = a;
  return std::make_shared<SandboxAdNetwork>("Testnet", s, std::make_shared<TestAdOverlay>());
}

TEST(SandboxAdNetwork, LoadOutcomeArrivesOnlyAfterTheLatency) {
  auto net = makeNetwork(1.0, 0.5);
  Recorder r;
  SandboxAdHandle ad(net, AdKind::Interstitial, "unit-1", &r);
  ad.load();
  net->advance(0.0);
  EXPECT_TRUE(r.events.empty()) << "never inside or right after the request";
  // After 0.3 s the load is still open; the next 0.2 s completes the latency of 0.5 s.
  net->advance(0.3);
  EXPECT_TRUE(r.events.empty());
  EXPECT_FALSE(ad.isLoaded());
  net->advance(0.2);
  EXPECT_EQ(r.events, std::vector<std::string>{"loaded"});
  EXPECT_TRUE(ad.isLoaded());
  ASSERT_EQ(net->loadRequests().size(), 1u);
  EXPECT_EQ(net->loadRequests()[0].adUnit, "unit-1");
}

TEST(SandboxAdNetwork, ZeroLatencyStillWaitsForTheNextAdvance) {
  auto net = makeNetwork(0.0, 0.0);
  Recorder r;
  SandboxAdHandle ad(net, AdKind::Interstitial, "u", &r);
  // With no latency the result could come at once, but the listener must not be called from inside
  // load(). An advance of zero seconds is enough to deliver it.
  ad.load();
  EXPECT_TRUE(r.events.empty());
  net->advance(0.0);
  EXPECT_EQ(r.events, std::vector<std::string>{"failed:No fill here"});
}

// Returns one flag per load, true for a filled one. With zero latency each load is settled by the
// advance right after it, so draws follow one another in a fixed order.
std::vector<bool> outcomes(uint64_t seed, int n) {
  auto net = makeNetwork(0.5, 0.0, seed);
  std::vector<bool> out;
  struct L : SandboxAdNetwork::Listener {
    std::vector<bool>* out;
    void adLoaded() override { out->push_back(true); }
    void adFailed(const std::string&) override { out->push_back(false); }
  } l;
  l.out = &out;
  SandboxAdHandle ad(net, AdKind::Interstitial, "u", &l);
  for (int i = 0; i < n; ++i) {
    ad.load();
    net->advance(0.0);
  }
  return out;
}

TEST(SandboxAdNetwork, FillDrawsAreDeterministicBySeed) {
  auto a = outcomes(42, 64), b = outcomes(42, 64), c = outcomes(43, 64);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // A fill of 0.5 over 64 loads should give about 32; the limits of 16 and 48 are wide, and the
  // fixed seed makes the count the same on each run.
  int filled = static_cast<int>(std::count(a.begin(), a.end(), true));
  EXPECT_GT(filled, 16);
  EXPECT_LT(filled, 48);
}

TEST(SandboxAdNetwork, ShownAdCompletesOnlyWhenWatchedToTheEnd) {
  auto net = makeNetwork(1.0, 0.0);
  Recorder r;
  SandboxAdHandle ad(net, AdKind::Rewarded, "u", &r);
  EXPECT_FALSE(ad.show()) << "nothing loaded yet";
  ad.load();
  net->advance(0);
  ASSERT_TRUE(ad.show());
  EXPECT_FALSE(ad.isLoaded()) << "a shown ad is used up";
  auto* top = net->overlay().top();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->caption, "TEST AD \xC2\xB7 Testnet rewarded");
  // The opened event waits for the network's advance, while the viewing time below runs on the
  // overlay.
  net->advance(0);
  // One second of a two-second ad, so closing now counts as early.
  net->overlay().advance(1.0);
  net->overlay().closeTop();
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "opened", "closed:early"}));

  r.events.clear();
  ad.load();
  net->advance(0);
  ad.show();
  // The network is deliberately not advanced after show(). Completion has to bring out the waiting
  // opened event first, and the later advance must not send it again.
  net->overlay().advance(2.0);
  EXPECT_TRUE(net->overlay().top()->completed);
  net->overlay().closeTop();
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "opened", "completed", "closed:watched"}))
      << "opened comes first even when no advance ran in between";
  net->advance(0);
  EXPECT_EQ(r.events.size(), 4u) << "and only once";
  EXPECT_FALSE(net->overlay().isShowing());
}

TEST(SandboxAdNetwork, ManualModeWaitsForTheTestAndNamesTheError) {
  auto net = makeNetwork(1.0, 0.0, 1, /*manual=*/true);
  Recorder r1, r2;
  SandboxAdHandle a(net, AdKind::Interstitial, "a", &r1), b(net, AdKind::Interstitial, "b", &r2);
  a.load();
  b.load();
  // Ten seconds is far beyond the latency of zero, yet manual mode leaves both loads pending.
  net->advance(10);
  EXPECT_TRUE(r1.events.empty());
  EXPECT_EQ(net->pendingLoads(AdKind::Interstitial), 2);
  // Each call settles the oldest pending load: the first fails a, the second fills b, and the
  // third returns false because none is left.
  EXPECT_TRUE(net->completeLoad(AdKind::Interstitial, false, "Network error"));
  EXPECT_TRUE(net->completeLoad(AdKind::Interstitial, true));
  EXPECT_FALSE(net->completeLoad(AdKind::Interstitial, true));
  EXPECT_EQ(r1.events, std::vector<std::string>{"failed:Network error"}) << "oldest load first";
  EXPECT_EQ(r2.events, std::vector<std::string>{"loaded"});
}

TEST(SandboxAdNetwork, ReleasedAdHearsNothingAndAShownOneStaysUpUntilClosed) {
  auto net = makeNetwork(1.0, 0.5);
  Recorder r;
  auto ad = std::make_unique<SandboxAdHandle>(net, AdKind::Interstitial, "u", &r);
  ad->load();
  // The handle goes while its load is pending. The recorder is still alive, so an empty list shows
  // that the result was dropped.
  ad.reset();
  net->advance(1.0);
  EXPECT_TRUE(r.events.empty());

  auto shown = std::make_unique<SandboxAdHandle>(net, AdKind::Interstitial, "u", &r);
  shown->load();
  net->advance(1.0);
  shown->show();
  EXPECT_TRUE(net->overlay().isShowing());
  shown.reset();
  // As with the real SDKs, the app dropping its ad object does not take the ad off the screen.
  EXPECT_TRUE(net->overlay().isShowing());
  // Neither this advance nor the closing adds to the list, which keeps just the "loaded" from
  // before the handle went.
  net->advance(0);
  EXPECT_TRUE(net->overlay().closeTop());
  EXPECT_FALSE(net->overlay().isShowing());
  EXPECT_EQ(r.events, std::vector<std::string>{"loaded"});
}

TEST(SandboxAdNetwork, BannerIsVisibleOnlyWhileShownAndLoaded) {
  auto net = makeNetwork(1.0, 0.0);
  Recorder r;
  SandboxAdHandle banner(net, AdKind::Banner, "b", &r);
  // The overlay id is fetched while the handle still holds its ad, so that it can be used after
  // release() to look for the banner.
  auto id = net->overlayId(banner.id());
  EXPECT_FALSE(banner.show("top"));
  banner.load();
  net->advance(0);
  EXPECT_TRUE(banner.show("top"));
  EXPECT_TRUE(net->overlay().banner(id)->visible);
  EXPECT_EQ(net->overlay().banner(id)->placement, "top");
  EXPECT_TRUE(net->overlay().clickBanner(id));
  // Hiding ends taps but keeps the ad; only release() takes the banner out of the overlay.
  banner.hide();
  EXPECT_FALSE(net->overlay().clickBanner(id)) << "a hidden banner cannot be tapped";
  EXPECT_EQ(r.events, (std::vector<std::string>{"loaded", "clicked"}));
  banner.release();
  EXPECT_EQ(net->overlay().banner(id), nullptr);
}

}  // namespace
}  // namespace platform
