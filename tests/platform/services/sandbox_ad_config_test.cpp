/*
 * Checks how the sandbox ad settings are read, layered and rejected. Values come from a shared
 * defaults block, then from the entry for one network and kind, and apply() can lay further
 * settings on top. Bad input is expected to raise one exception type carrying the key path, the
 * line and a message that starts with the file name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/ad_networks/sandbox_ad_config.h"

namespace platform {
namespace {

TEST(SandboxAdConfig, ShippedFileConfiguresEveryNetwork) {
  auto config = SandboxAdConfig::load(std::string(TRANSPORTER_SOURCE_DIR) + "/assets/sandbox-ads.json");
  // The pairs come from the code's own table of networks and kinds, so the shipped file is checked
  // against that table and not against a copy kept here.
  for (auto& [name, kinds] : SandboxAdConfig::networkKinds()) {
    EXPECT_FALSE(config.network(name).manual) << name;
    for (AdKind k : kinds) {
      auto& s = config.settings(name, k);
      EXPECT_EQ(s.fill, 1.0) << name;
      EXPECT_EQ(s.latency, 0.5) << name;
      EXPECT_EQ(s.error, "No fill") << name;
    }
  }
  EXPECT_EQ(config.settings("AppLovin", AdKind::Banner).seed, 73u);
  EXPECT_EQ(config.settings("Chartboost", AdKind::Rewarded).rewardCurrency, "coins");
}

TEST(SandboxAdConfig, DefaultsApplyUnderPerKindValuesWhateverTheirOrder) {
  // The defaults stand after the network on purpose. AdMob's banner keeps its own fill of 0.25 and
  // takes latency 2 from the defaults, while StartApp, which is not named at all, gets fill 0.5.
  auto config = SandboxAdConfig::parse(R"({
    "networks": {"AdMob": {"banner": {"fill": 0.25}}},
    "defaults": {"latency": 2, "fill": 0.5}
  })",
                                       "t.json");
  EXPECT_EQ(config.settings("AdMob", AdKind::Banner).fill, 0.25);
  EXPECT_EQ(config.settings("AdMob", AdKind::Banner).latency, 2.0);
  EXPECT_EQ(config.settings("StartApp", AdKind::Splash).fill, 0.5);
}

TEST(SandboxAdConfig, ApplyingSettingsKeepsWhatTheyDoNotName) {
  auto config =
      SandboxAdConfig::parse(R"({"networks": {"Chartboost": {"interstitial": {"fill": 0.3, "seed": 9}}}})", "t");
  // The merge goes key by key: fill drops from 0.3 to 0, which must count as a given value, while
  // seed 9 survives because the new text does not name it.
  config.apply(nlohmann::json::parse(R"({"networks": {"Chartboost": {"manual": true, "interstitial": {"fill": 0}}}})"),
               "settings");
  EXPECT_TRUE(config.network("Chartboost").manual);
  EXPECT_EQ(config.settings("Chartboost", AdKind::Interstitial).fill, 0.0);
  EXPECT_EQ(config.settings("Chartboost", AdKind::Interstitial).seed, 9u);
}

// One faulty text with what the error must report. Lines count from 1, and key is empty when the
// text is not valid JSON.
struct BadConfig {
  const char* text;
  const char* key;
  int line;
  const char* problem;
};

TEST(SandboxAdConfig, ErrorsNameTheKeyAndTheLine) {
  const BadConfig cases[] = {
      {"{\n  \"networks\": {\n    \"AdMob\": {\n      \"interstitial\": {\"fill\": 1.5}\n    }\n  }\n}",
       "networks.AdMob.interstitial.fill", 4, "from 0 to 1"},
      {"{\n  \"networks\": {\n    \"AdMob\": {\"banner\": {\"latency\": \"slow\"}}\n  }\n}",
       "networks.AdMob.banner.latency", 3, "number of seconds"},
      {"{\n\"defaults\": {\n  \"seed\": -4\n}\n}", "defaults.seed", 3, "whole number"},
      {"{\n  \"networks\": {\n    \"AdMob\": {},\n    \"MegaAds\": {}\n  }\n}", "networks.MegaAds", 4,
       "unknown network"},
      {"{\"networks\": {\n \"Chartboost\": {\n  \"banner\": {}\n }}}", "networks.Chartboost.banner", 3,
       "not a kind of ad"},
      {"{\"networks\": {\"IronSource\": {\n \"rewarded\": {\n  \"fil\": 1}}}}", "networks.IronSource.rewarded.fil", 3,
       "unknown key"},
      {"{\"networks\": {\"AppLovin\": {\"manual\": \"yes\"}}}", "networks.AppLovin.manual", 1, "true or false"},
      // The same key name earlier at another depth does not mislead the line.
      {"{\"defaults\": {\"error\": \"x\"},\n \"networks\": {\"StartApp\": {\n  \"splash\": {\n   \"error\": 3}}}}",
       "networks.StartApp.splash.error", 4, "expected a text"},
      // Syntax errors: the line of the fault, no key.
      {"{\n  \"networks\": {\n    \"AdMob\": {\"banner\": {\"fill\": 1,}}\n  }\n}", "", 3, "syntax error"},
      {"{\n  \"defaults\": {\"fill\": 1}\n", "", 3, "syntax error"},
  };
  for (auto& c : cases) {
    try {
      SandboxAdConfig::parse(c.text, "sandbox-ads.json");
      // ADD_FAILURE does not leave the loop, so one accepted text does not hide the results of the
      // rows after it.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const SandboxAdConfigError& e) {
      EXPECT_EQ(e.key(), c.key) << e.what();
      EXPECT_EQ(e.line(), c.line) << e.what();
      std::string what = e.what();
      // Searching backwards from position 0 can match only at the start, so this tests the prefix,
      // such as "sandbox-ads.json:4: ".
      EXPECT_EQ(what.rfind("sandbox-ads.json:" + std::to_string(c.line) + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.problem), std::string::npos) << what;
      // Syntax errors have no key, and a search for an empty text would succeed in any message.
      if (*c.key) {
        EXPECT_NE(what.find(c.key), std::string::npos) << what;
      }
    }
  }
}

TEST(SandboxAdConfig, MissingFileIsAClearError) {
  try {
    // A missing file raises the same exception type as bad content, so a caller needs a single
    // catch.
    SandboxAdConfig::load("/nonexistent/sandbox-ads.json");
    FAIL();
  } catch (const SandboxAdConfigError& e) {
    EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos);
  }
}

}  // namespace
}  // namespace platform
