/*
 * Checks how analytics calls travel from the two sandbox SDKs into one shared AnalyticsRecorder,
 * which keeps them in memory and, when given a path, appends them to a file as JSON lines.
 * Facebook takes part in analyticsEvent() only after init() has been followed by advance(), while
 * Flurry needs no such step. The file test reads the lines back after the recorders are gone; the
 * last test gives a path that cannot be opened and looks at memory and the log instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../support/temp_folder.h"
#include "platform/core/log.h"
#include "platform/services/analytics/analytics_event.h"
#include "platform/services/analytics/analytics_recorder.h"
#include "platform/services/analytics/sandbox_facebook_app_events.h"
#include "platform/services/analytics/sandbox_flurry.h"

namespace platform {
namespace {

// A malformed line makes parse() throw and so fails the test; a file that cannot be opened gives
// an empty list, which the caller's size check catches.
std::vector<nlohmann::json> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> out;
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(Analytics, EventGoesToFacebookOnlyOnceInitialisedAndAlwaysToFlurry) {
  AnalyticsRecorder recorder;
  SandboxFacebookAppEvents facebook(recorder);
  SandboxFlurry flurry(recorder);

  analyticsEvent(facebook, flurry, "ADShow Admob");
  EXPECT_EQ(recorder.eventCount("ADShow Admob", "flurry"), 1);
  EXPECT_EQ(recorder.eventCount("ADShow Admob", "facebook"), 0);

  int completions = 0;
  facebook.init([&] {
    ++completions;
    // Calls back into the SDK from inside its own completion, so advance() has to cope with
    // re-entry.
    facebook.activateApp();
  });
  EXPECT_FALSE(facebook.isInitialized()) << "initialisation completes later, on the main thread";
  facebook.advance();
  EXPECT_TRUE(facebook.isInitialized());
  EXPECT_EQ(completions, 1);
  // A further advance() must not run the completion again.
  facebook.advance();
  EXPECT_EQ(completions, 1);

  analyticsEvent(facebook, flurry, "ADShow Admob");
  EXPECT_EQ(recorder.eventCount("ADShow Admob", "flurry"), 2);
  ASSERT_EQ(recorder.eventCount("ADShow Admob", "facebook"), 1);
  // Flurry's record is the last one, so Facebook's is the one before it.
  auto& last = recorder.records()[recorder.records().size() - 2];
  EXPECT_EQ(last.call, "logAppEvent");
  EXPECT_EQ(last.value, 1.0);
  EXPECT_TRUE(recorder.hasEvent("ADShow Admob"));
  EXPECT_FALSE(recorder.hasEvent("ADShow Facebook"));
}

TEST(Analytics, EveryCallIsAppendedAsAJsonLineWithoutTheSessionKey) {
  testsupport::TempFolder folder("analytics");
  const std::filesystem::path& dir = folder.path();
  std::string path = (dir / AnalyticsRecorder::kFileName).string();
  std::filesystem::remove(path);
  {
    // The scope destroys this recorder before a second one opens the same file.
    AnalyticsRecorder recorder(path);
    double now = 2.5;
    recorder.setClock(&now);
    SandboxFlurry flurry(recorder);
    SandboxFacebookAppEvents facebook(recorder);
    flurry.startSession("FLURRY-KEY-123");
    flurry.logEvent("Consent Check");
    facebook.logAppEvent("fb_mobile_level_achieved", 1.0);
    EXPECT_EQ(flurry.sessionKey(), "FLURRY-KEY-123");
  }
  {
    AnalyticsRecorder again(path);  // a second run appends
    SandboxFlurry(again).logEvent("Video Reward");
  }
  auto lines = readLines(path);
  ASSERT_EQ(lines.size(), 4u);
  // Compares the whole object, so an extra field holding the key would fail here; the order of the
  // fields does not matter.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"sdk":"flurry","call":"startSession","time":2.5})"));
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"sdk":"flurry","call":"logEvent","name":"Consent Check","time":2.5})"));
  EXPECT_EQ(lines[2]["value"], 1.0);
  EXPECT_EQ(lines[3]["name"], "Video Reward");
  std::ifstream in(path);
  // Searches the raw text as well, which covers the lines that are only checked by one field
  // above.
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all.find("FLURRY-KEY-123"), std::string::npos);
}

TEST(Analytics, UnwritableFileIsReportedOnceAndEventsStayInMemory) {
  Log log;
  auto& capture = log.capture();
  AnalyticsRecorder recorder("/nonexistent-dir/analytics.jsonl", &log);
  SandboxFlurry flurry(recorder);
  flurry.logEvent("a");
  flurry.logEvent("b");
  EXPECT_TRUE(recorder.hasEvent("a"));
  EXPECT_TRUE(recorder.hasEvent("b"));
  // Two events were logged, yet the message may appear only once.
  EXPECT_EQ(capture.count("analytics: cannot write /nonexistent-dir/analytics.jsonl; events are kept in memory only"),
            1);
}

}  // namespace
}  // namespace platform
