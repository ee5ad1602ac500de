/*
 * Gives configuration tests their documents and a controlled environment. Attribute lists start
 * from a complete set, are changed with the two editing helpers and are then turned into XML text
 * by the document builder. The fixture resets the static state and points the SDK's environment at
 * its own log, preferences and recorders. Tests may call its SetUp again to start over, which
 * renews the statics but not the contents of these members.
 */
#pragma once
// A configuration store of its own for each test: fresh statics, a capturing log, an in-memory
// preferences store, recorded analytics events and a fixed random seed; plus a builder of
// configuration documents with one attribute per line.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/config/config_environment.h"
#include "platform/core/log.h"
#include "platform/core/run_static.h"
#include "platform/prefs/prefs.h"

namespace configtest {

using Attrs = std::vector<std::pair<std::string, std::string>>;

// Every attribute a local or global document needs to parse.
inline Attrs requiredAttrs() {
  // The order matters to tests that check line numbers, because each entry takes one line of the
  // document.
  return {{"AdmobBanner", "adm-banner"},
          {"AdmobInter", "adm-inter"},
          {"LeadboltAppTrackerID", "lb"},
          {"HeyZapPublisherKey", "hz"},
          {"FlurryID", "flurry-key"},
          {"GoogleAnalyticsID", "ga"},
          {"UnityAdID", "unity-game"},
          {"StartApp", "sa-id"},
          {"FBAnalyticID", "fb-app"},
          {"FBNativeID", "fbn"},
          {"FBInterestialID", "fbi"},
          {"FBBannerID", "fbb"},
          {"ADmobnative", "adm-native"},
          {"FBNativeLoadingID", "fbn-load"},
          {"FBNativeExitID", "fbn-exit"},
          {"FBNativeFailID", "fbn-fail"},
          {"FBNativePauseID", "fbn-pause"},
          {"FBNativeSuccessID", "fbn-success"},
          {"ADMobFill", "true"},
          {"BackFillEnabled", "false"},
          {"PackageA", "http://h/img/com.a.one.png"},
          {"PackageB", "http://h/img/com.b.two.png"},
          {"PackageC", "http://h/img/com.c.three.png"},
          {"PackageD", "http://h/img/com.d.four.png"},
          {"PackageE", "http://h/img/com.e.five.png"},
          {"DN", "Maker Games"},
          {"UR", "http://127.0.0.1:1/global.txt"},
          {"AUR", "http://127.0.0.1:1/account.txt"}};
}

// What an account document needs.
inline Attrs accountAttrs() {
  Attrs a = {{"BackFillEnabled", "true"}};
  const char* letters = "ABCDEFGHIJ";
  for (int i = 0; i < 10; ++i) {
    a.emplace_back(std::string("Package") + letters[i], std::string("http://h/img/com.pkg.") + letters[i] + ".png");
  }
  return a;
}

// Works on a copy. A known name keeps its position and gets the new value; an unknown one is
// appended, so it lands on the element's last attribute line.
inline Attrs with(Attrs a, const Attrs& changes) {
  for (const auto& [k, v] : changes) {
    bool found = false;
    for (auto& [k2, v2] : a) {
      if (k2 == k) {
        v2 = v;
        found = true;
      }
    }
    if (!found) a.emplace_back(k, v);
  }
  return a;
}

// Names that are not in the list are ignored.
inline Attrs without(Attrs a, const std::set<std::string>& names) {
  std::erase_if(a, [&](const auto& kv) { return names.count(kv.first) > 0; });
  return a;
}

// Covers what would break a value in double quotes; '>' and the apostrophe may stand there as they
// are.
inline std::string escape(const std::string& v) {
  std::string out;
  for (char c : v) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// The element's name has a line to itself and the attributes follow on the next ones, so an
// attribute's line can be worked out from its index.
inline std::string ids(const Attrs& a) {
  std::string s = "  <IDs";
  for (const auto& [k, v] : a) s += "\n    " + k + "=\"" + escape(v) + "\"";
  return s + " />\n";
}

// An empty list gives a root without children.
inline std::string document(const std::vector<Attrs>& elements) {
  std::string s = "<Root>\n";
  for (const auto& e : elements) s += ids(e);
  return s + "</Root>\n";
}

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Done first, so that it cannot undo the settings made below.
    platform::RunStatics::resetAll();
    auto& env = MxtAdSdk::ConfigContext::environment.get();
    log.capture();
    env.log = &log;
    env.prefs = &prefs;
    env.android = true;
    env.seed = 7;
    // The callbacks capture this fixture and the environment holds pointers to its members, so
    // neither may be used after the fixture is gone. TearDown resets the statics while the members
    // still exist.
    env.isInstalled = [this](std::string_view id) { return installed.count(std::string(id)) > 0; };
    env.analyticsEvent = [this](std::string_view name) { events.emplace_back(name); };
  }
  void TearDown() override { platform::RunStatics::resetAll(); }

  // Goes through capture again on each call, which has to keep the lines gathered so far.
  const std::vector<std::string>& lines() { return log.capture().lines(); }

  platform::Log log;
  platform::Prefs prefs;
  std::set<std::string> installed;
  std::vector<std::string> events;
};

}  // namespace configtest
