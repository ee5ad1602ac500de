// The configuration fetch against servers that fail in the ways real ones do. Whatever the
// server does, the fetch ends, the store keeps what it held, the kind does not advance, the
// run goes on, and the failure is named in the log.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ads/config/a_game_utils.h"
#include "ads/config/config_document_kind.h"
#include "ads/config/config_store_json.h"
#include "ads/config/mxt_network_handler_delegate.h"
#include "ads/config/network_handler.h"
#include "ads/config/string_cipher.h"
#include "ads/config/zorvik_ads.h"
#include "fault_server.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

using namespace MxtAdSdk;
using hardening::Fault;
using hardening::FaultServer;

namespace {

constexpr const char* kPass = "Fault4Test5Pass6";

platform::WorldOptions worldOptions() {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.settings = {
      {"platform", "android"}, {"network", "reachable"}, {"web", {{"timeout", 1.0}, {"connectTimeout", 1.0}}}};
  return o;
}

bool loggedContaining(platform::World& world, std::string_view part) {
  for (const auto& l : world.log().capture().lines()) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

// What documents write: the store without the fetch's own state.
nlohmann::ordered_json documentPart(nlohmann::ordered_json store) {
  for (const char* k : {"isadIDS_loadcounter", "isDataRead", "xmltype"}) store.erase(k);
  for (const char* k :
       {"isadIDS_loadcounter", "HaltEverything", "packageName", "dataObj", "isDataRead", "Current_ScreenOrientation"}) {
    store["ZorvikAds"].erase(k);
  }
  for (const char* k : {"AppName", "AppBundleID"}) store["AdIDs"].erase(k);
  return store;
}

}  // namespace

TEST(ConfigFetchFaults, EveryServerFaultEndsTheFetchAndKeepsTheStore) {
  // An account document, so that the cut-off case has real encrypted text to cut.
  const std::string account = StringCipher::Encrypt(
      "<Root><IDs BackFillEnabled=\"true\" PackageA=\"a\" PackageB=\"b\" PackageC=\"c\" PackageD=\"d\" "
      "PackageE=\"e\" PackageF=\"f\" PackageG=\"g\" PackageH=\"h\" PackageI=\"i\" PackageJ=\"j\"/></Root>",
      kPass);
  struct Case {
    Fault fault;
    int loadCounter;      // 1: the fetch failed; 2: a text arrived (and did not parse)
    std::string logPart;  // what the log says
  };
  const Case cases[] = {
      {Fault::Reset, 1, "WWW Error: Failure when receiving data from the peer"},
      {Fault::StallMidBody, 1, "WWW Error: timeout after 1 s"},
      {Fault::ShortBody, 1, "WWW Error: Transferred a partial file"},
      {Fault::Huge, 1, "WWW Error: response larger than 8388608 bytes"},
      {Fault::RedirectLoop, 1, "WWW Error: too many redirects (more than 5)"},
      {Fault::CutWithoutLength, 2, "not well-formed XML"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hardening::faultName(c.fault));
    FaultServer server(c.fault, account);
    platform::World world(worldOptions());
    world.log().capture();
    AGameUtils::setCipherPassword(kPass);
    auto& delegate = world.createObject("Loader").addComponent<MXTNetworkHandlerDelegate>();
    xmltype = XML::AGlobal;
    ZorvikAds::AUR = server.url("/account.txt");
    ZorvikAds::PackageA = "kept";
    const auto before = ConfigStoreJson::dump();

    auto handler = NetworkHandler::create(delegate);
    ZorvikAds::setConfig(true, "com.maker.transport", "Transporter", "1", handler,
                         ZorvikAds::ScreenOrientation_Landscape);
    const auto start = std::chrono::steady_clock::now();
    while (handler->networkDelegate && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
      world.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(handler->networkDelegate) << "the fetch did not end";
    EXPECT_EQ(*ZorvikAds::isadIDS_loadcounter, c.loadCounter);
    EXPECT_EQ(*xmltype, XML::AGlobal);
    EXPECT_EQ(*ZorvikAds::PackageA, "kept");
    EXPECT_EQ(documentPart(ConfigStoreJson::dump()), documentPart(before)) << "the store changed";
    EXPECT_TRUE(loggedContaining(world, c.logPart)) << "log lacks \"" << c.logPart << "\"";
    // The run goes on.
    world.runFrames(3);
  }
}
