/*
 * Turns Flurry calls into records on the caller's recorder and keeps the latest session key and a
 * session count for inspection. The recorder is held by reference and must outlive this object.
 */
#pragma once
// Flurry recorded by an AnalyticsRecorder. The session key is kept in memory only.
#include <string>

#include "platform/services/analytics/analytics_recorder.h"
#include "platform/services/analytics/flurry.h"

namespace platform {

class SandboxFlurry final : public Flurry {
 public:
  explicit SandboxFlurry(AnalyticsRecorder& recorder) : recorder_(recorder) {}

  void startSession(std::string_view apiKey) override {
    sessionKey_ = std::string(apiKey);
    ++sessions_;
    // The name is left empty so that the key does not reach the file.
    recorder_.record({"flurry", "startSession", "", std::nullopt});
  }
  void logEvent(std::string_view name) override {
    recorder_.record({"flurry", "logEvent", std::string(name), std::nullopt});
  }

  const std::string& sessionKey() const { return sessionKey_; }
  int sessions() const { return sessions_; }

 private:
  AnalyticsRecorder& recorder_;
  std::string sessionKey_;
  int sessions_ = 0;
};

}  // namespace platform
