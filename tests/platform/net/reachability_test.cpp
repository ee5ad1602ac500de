// Reachability: the reported state from settings or an override, its effect on requests, and
// the real probe.
#include <gtest/gtest.h>

#include "net_fixture.h"
#include "platform/net/reachability.h"

using namespace platform;
using namespace nettest;

namespace {

// Follows the network state from the "network" setting into Reachability and from there into what
// WebClient does with a request. The state only gates web requests: files still load when it says
// there is no network, and an override replaces the setting for later requests. The probe is an
// ordinary WebRequest, so it is subject to the same state and must be waited for like any other.
TEST(Reachability, StateFromSettings) {
  struct Case {
    nlohmann::json settings;
    NetworkReachability expected;
  };
  // No setting at all means the same as "reachable", which is reported as a local network.
  const std::vector<Case> cases = {
      {nlohmann::json::object(), NetworkReachability::ReachableViaLocalAreaNetwork},
      {{{"network", "reachable"}}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {{{"network", "carrier"}}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {{{"network", "none"}}, NetworkReachability::NotReachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    World world(testOptions(c.settings));
    EXPECT_EQ(world.system<Reachability>().internetReachability(), c.expected);
  }

  World odd(testOptions({{"network", "maybe"}}));
  // Capturing starts before Reachability is first asked for, so the warning about the unknown
  // value is not missed.
  odd.log().capture();
  // An unknown value falls back to reachable, so a typing mistake in the setting does not cut the
  // network off.
  EXPECT_TRUE(odd.system<Reachability>().isReachable());
  EXPECT_TRUE(odd.log().capture().contains(
      "setting \"network\": unknown value maybe (expected \"reachable\", \"wifi\", \"carrier\" or "
      "\"none\"); using \"reachable\""));
}

TEST(Reachability, NoNetworkFailsWebRequestsButNotFiles) {
  LoopbackServer server;
  // Counts what really arrives at the server, which the error text alone could not show.
  int hits = 0;
  server.routes().Get("/config.xml", [&](const httplib::Request&, httplib::Response& res) {
    ++hits;
    res.set_content("doc", "text/xml");
  });
  server.start();
  TempFolder folder;
  std::string packed = folder.write("UserDetails.xml", "packed");

  World world(testOptions({{"network", "none"}}));
  WebClient& web = world.system<WebClient>();
  Reachability& reach = world.system<Reachability>();
  EXPECT_FALSE(reach.isReachable());
  EXPECT_EQ(fetch(web, server.url("/config.xml")).error(), "network not reachable");
  EXPECT_EQ(fetch(web, "file://" + packed).text(), "packed");
  // With no probeUrl setting the built-in address is used. The state is "none" here, so the probe
  // fails without contacting that address.
  EXPECT_EQ(reach.probe().url(), Reachability::kDefaultProbeUrl);

  // The same World and client are kept, so the next fetch shows that the state is looked up again
  // after the change.
  reach.setOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(fetch(web, server.url("/config.xml")).text(), "doc");
  // Only the fetch after the override got through; the refused one never reached the server.
  EXPECT_EQ(hits, 1);
}

// Three Worlds cover the probe's outcomes: answered, timed out and refused by the setting.
TEST(Reachability, ProbeIsARealRequest) {
  LoopbackServer server;
  server.routes().Get(
      "/", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>up</html>", "text/html"); });
  server.start();
  SilentServer silent;

  World up(testOptions({{"probeUrl", server.url("/")}}));
  WebRequest ok = up.system<Reachability>().probe();
  ASSERT_TRUE(up.system<WebClient>().waitFor(ok, std::chrono::seconds(10)));
  EXPECT_EQ(ok.error(), "");

  // The probe has its own time limit, and 0.2 s is far below the 10 s wait, so the error comes
  // from the probe and not from the test giving up.
  World stuck(testOptions({{"probeUrl", silent.url("/")}, {"probeTimeout", 0.2}}));
  WebRequest late = stuck.system<Reachability>().probe();
  ASSERT_TRUE(stuck.system<WebClient>().waitFor(late, std::chrono::seconds(10)));
  EXPECT_EQ(late.error(), "timeout after 0.2 s");

  // The server is up and would answer, so the failure can only come from the setting.
  World off(testOptions({{"probeUrl", server.url("/")}, {"network", "none"}}));
  WebRequest none = off.system<Reachability>().probe();
  ASSERT_TRUE(off.system<WebClient>().waitFor(none, std::chrono::seconds(10)));
  EXPECT_EQ(none.error(), "network not reachable");
}

}  // namespace
