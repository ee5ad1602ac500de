// The whole fetch path against real servers on loopback: start-up call, request, waiting
// routine, decryption and parse.
#include <httplib.h>

#include <atomic>

#include <gtest/gtest.h>

#include "ads/config/a_game_utils.h"
#include "ads/config/ad_ids.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/mxt_network_handler_delegate.h"
#include "ads/config/network_handler.h"
#include "ads/config/string_cipher.h"
#include "ads/config/utils_mxt_sdk.h"
#include "ads/config/zorvik_ads.h"
#include "config_fixture.h"
#include "foreign_cipher_text.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/services/analytics/analytics_recorder.h"
#include "platform/services/services.h"

#include "../../support/loopback_server.h"

using namespace MxtAdSdk;
using namespace configtest;

namespace {

// The server encrypts with this phrase and the SDK is given the same one; if they differed, no
// served document would decrypt.
constexpr const char* kPass = "Fetch7Test8Pass9";

// Serves encrypted documents and several kinds of unusable answer, and counts the requests that
// reach a route.
class Server {
 public:
  Server() {
    httplib::Server& routes = loopback_.routes();
    routes.Get("/account", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(StringCipher::Encrypt(document({accountAttrs()}), kPass), "text/plain");
    });
    routes.Get("/global", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content(StringCipher::Encrypt(document({with(requiredAttrs(), accountAttrs())}), kPass), "text/plain");
    });
    routes.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    // An HTML page sent with a success status: the fetch has to recognize it by its content, as
    // the status gives no hint.
    routes.Get("/placeholder", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content("<html><body class=\"site-info\">This domain is parked</body></html>", "text/html");
    });
    routes.Get("/empty", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.set_content("", "text/plain");
    });
    // Started after the routes are in place, so no request can arrive before its handler exists.
    loopback_.start();
  }
  std::string url(const std::string& path) const { return loopback_.url(path); }
  // Atomic because the handlers may run on a server thread while the test reads the count.
  std::atomic<int> hits{0};

 private:
  testsupport::LoopbackServer loopback_;  // last: stopped before the counter goes
};

using testsupport::SilentServer;

// Settings for an Android run with one installed package. The timeouts of one second let the fetch
// from a server that never answers end within the frame loop's limit.
platform::WorldOptions options(const char* network) {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.settings = {{"platform", "android"},
                {"network", network},
                {"installedPackages", {"com.pkg.B"}},
                {"web", {{"timeout", 1.0}, {"connectTimeout", 1.0}}}};
  return o;
}

// A world with a loader object, and the means to run one fetch to its end and search the log.
struct FetchRun {
  explicit FetchRun(const char* network = "reachable") : world(options(network)) {
    world.log().capture();
    AGameUtils::setCipherPassword(kPass);
    delegate = &world.createObject("Loader").addComponent<MXTNetworkHandlerDelegate>();
  }
  // Starts the fetch of the current kind and plays frames until the handler has delivered.
  void fetch() {
    // Each fetch gets a new handler, since the loop below takes a cleared networkDelegate as the
    // sign that this one is finished.
    handler = NetworkHandler::create(*delegate);
    ZorvikAds::setConfig(true, "com.maker.transport", "Transporter", "1", handler,
                         ZorvikAds::ScreenOrientation_Landscape);
    // With at least a millisecond of sleep per frame, 3000 frames allow three seconds or more,
    // longer than either timeout. A fetch that still hangs ends the loop and fails the check
    // instead of blocking the test run.
    for (int i = 0; i < 3000 && handler->networkDelegate; ++i) {
      world.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(handler->networkDelegate) << "the fetch did not end";
  }
  bool logged(std::string_view line) { return world.log().capture().contains(line); }
  bool loggedContaining(std::string_view part) {
    for (const auto& l : world.log().capture().lines()) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  bool loggedStartingWith(std::string_view prefix) {
    for (const auto& l : world.log().capture().lines()) {
      if (l.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // Declared first and so destroyed last, after the handler has been released. The delegate is a
  // plain pointer to a component created in this world and must not be used beyond it.
  platform::World world;
  MXTNetworkHandlerDelegate* delegate = nullptr;
  std::shared_ptr<NetworkHandler> handler;
};

}  // namespace

TEST(ConfigFetch, DeliveredAccountDocumentIsDecryptedParsedAndAdvancesToGlobal) {
  Server server;
  FetchRun run;
  // The kind selects the address: AUR for the account document and UR for the global one.
  ZorvikAds::AUR = server.url("/account");
  ZorvikAds::UR = server.url("/global");
  xmltype = XML::AGlobal;
  run.fetch();
  EXPECT_EQ(run.handler->url, server.url("/account"));
  EXPECT_EQ(*ZorvikAds::PackageJ, "http://h/img/com.pkg.J.png");
  // The run's package manager and analytics are the ones the parser used.
  EXPECT_EQ(ZorvikAds::arlist->size(), 9u);
  EXPECT_TRUE(run.world.system<platform::Services>().analytics().hasEvent("Account XML Available"));
  EXPECT_EQ(*xmltype, XML::Global);
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 0);
  EXPECT_TRUE(*ZorvikAds::isDataRead);
  EXPECT_EQ(*ZorvikAds::packageName, "com.maker.transport");
  EXPECT_EQ(*AdIDs::AppName, "Transporter");
  EXPECT_TRUE(run.logged("MXT SDK::Version 3.4 Updated on 30/9/2015"));
  EXPECT_TRUE(run.logged("URL is: " + server.url("/account")));
  EXPECT_TRUE(run.loggedStartingWith("WWW Ok!: "));
  EXPECT_TRUE(run.logged("Setting Data for Parsing."));
  EXPECT_TRUE(run.logged("Acount type complete"));
  EXPECT_TRUE(run.logged("Successfully Read::::"));

  // Then the global document of the new kind: parsed although a document was read before.
  run.fetch();
  EXPECT_EQ(run.handler->url, server.url("/global"));
  EXPECT_EQ(*AdIDs::AdmobBannerID, "adm-banner");
  // Unlike the account document, the global one ends the sequence, so the counter keeps the 2 of a
  // delivered text.
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 2);
  EXPECT_TRUE(run.logged("Globalxml type complete"));
  // One request per fetch, with no repeats.
  EXPECT_EQ(server.hits, 2);
}

// A fetch that fails counts as 1, where a delivered text counts as 2. It changes neither the kind
// nor the stored house ads, and the data is not marked as read.
TEST(ConfigFetch, FailedFetchesLeaveTheStoreAsItWas) {
  Server server;
  SilentServer silent;
  struct Case {
    std::string url;
    XML kind;
    std::string logPrefix;  // an SDK log line of the failure
  };
  const Case cases[] = {
      {server.url("/missing"), XML::AGlobal, "WWW Error: HTTP 404"},
      {server.url("/placeholder"), XML::AGlobal, "URL is: " + server.url("/placeholder")},
      {silent.url("/never"), XML::AGlobal, "WWW Error: "},
      {"", XML::Local, "WWW Error: "},  // the local kind has no address
  };
  for (const auto& c : cases) {
    FetchRun run;
    ZorvikAds::AUR = c.url;
    // A value that no served document contains, so an overwrite would be noticed.
    ZorvikAds::PackageA = "kept";
    xmltype = c.kind;
    run.fetch();
    EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 1) << c.url;
    EXPECT_EQ(*ZorvikAds::PackageA, "kept") << c.url;
    EXPECT_EQ(*xmltype, c.kind) << c.url;
    EXPECT_FALSE(*ZorvikAds::isDataRead) << c.url;
    EXPECT_TRUE(run.loggedStartingWith(c.logPrefix)) << c.url;
  }
}

// An empty body with a success status is not a failed fetch: it counts as 2 and marks the data as
// read. The failure comes later, in the XML reader, so the kind does not advance.
TEST(ConfigFetch, EmptyBodyIsADeliveredTextThatDoesNotParse) {
  Server server;
  FetchRun run;
  ZorvikAds::AUR = server.url("/empty");
  xmltype = XML::AGlobal;
  run.fetch();
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 2);
  EXPECT_TRUE(*ZorvikAds::isDataRead);
  EXPECT_EQ(*xmltype, XML::AGlobal);
  EXPECT_TRUE(run.loggedContaining("not well-formed XML"));
  EXPECT_FALSE(run.logged("Successfully Read::::"));
}

// Without a network the start-up call halts the SDK, and a document handed over afterwards is
// ignored even if it is valid.
TEST(ConfigFetch, NoNetworkSendsNothingAndIgnoresLaterResults) {
  Server server;
  FetchRun run("none");
  bool panelHidden = false;
  ZorvikAds::attach(run.world);
  // Replaced after attach and before setConfig, which is the call expected to hide the panel.
  ConfigContext::environment->hideHouseAdPanel = [&] { panelHidden = true; };
  ZorvikAds::AUR = server.url("/account");
  xmltype = XML::AGlobal;
  run.handler = NetworkHandler::create(*run.delegate);
  ZorvikAds::setConfig(false, "", "", "1", run.handler, ZorvikAds::ScreenOrientation_Landscape);
  // A few frames give a request started by mistake the chance to show up in the log or in the
  // server's count.
  run.world.runFrames(5);
  EXPECT_TRUE(*ZorvikAds::HaltEverything);
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 1);
  EXPECT_TRUE(panelHidden);
  // The whole capture is compared, so a "URL is:" line would fail the test as well.
  EXPECT_EQ(run.world.log().capture().lines(),
            (std::vector<std::string>{"MXT SDK::Version 3.4 Updated on 30/9/2015",
                                      "MXT SDK::Internet not Available. Dont Expect any ads."}));
  // This text would decrypt and parse; the unchanged counter and the unset PackageA show that the
  // halt stopped it.
  ZorvikAds::init(StringCipher::Encrypt(document({accountAttrs()}), kPass));
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 1);
  EXPECT_FALSE(ZorvikAds::PackageA->isSet());
  EXPECT_EQ(server.hits, 0);
}

// Whether a text is parsed after an earlier one was read depends on the kind. The three steps
// share one store on purpose, as each relies on the read mark left by the first.
TEST(ConfigFetch, HandOverRulesOfReadDocuments) {
  FetchRun run;
  ZorvikAds::attach(run.world);
  UtilsMxtSdk::isDebugOn = true;
  const std::string account = StringCipher::Encrypt(document({accountAttrs()}), kPass);

  // A text that does not decrypt still counts as delivered and marks the data as read, so a
  // later account document is refused ...
  xmltype = XML::AGlobal;
  ZorvikAds::init(cipherTextRefusedUnder(kPass, "<Root/>", "Another16Phrase0"));
  EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, 2);
  EXPECT_TRUE(*ZorvikAds::isDataRead);
  // A valid account document, refused only because the earlier text, though unusable, has set the
  // read mark.
  ZorvikAds::init(account);
  EXPECT_TRUE(run.logged("Data Already Set..."));
  EXPECT_FALSE(ZorvikAds::PackageA->isSet());

  // ... while a global document is always parsed.
  xmltype = XML::Global;
  ZorvikAds::init(StringCipher::Encrypt(document({with(requiredAttrs(), {{"DN", "Global Maker"}})}), kPass));
  EXPECT_EQ(*AGameUtils::MORE_APPS_DN, "Global Maker");

  // The packed local document is parsed whatever was read before.
  xmltype = XML::Local;
  // This entry point takes the document as plain XML, while init takes encrypted text.
  ZorvikAds::temp_parsingxml(document({with(requiredAttrs(), {{"DN", "Local Maker"}})}));
  EXPECT_EQ(*AGameUtils::MORE_APPS_DN, "Local Maker");
  EXPECT_EQ(*xmltype, XML::AGlobal);
}
