#pragma once
// Facebook app events recorded by an AnalyticsRecorder. init() completes at the next advance(),
// as the SDK's does on a later frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/analytics/analytics_recorder.h"
#include "platform/services/analytics/facebook_app_events.h"

namespace platform {

class SandboxFacebookAppEvents final : public FacebookAppEvents {
 public:
  explicit SandboxFacebookAppEvents(AnalyticsRecorder& recorder) : recorder_(recorder) {}

  void setAppId(const std::string& appId) override;
  bool isInitialized() const override { return initialized_; }
  void init(std::function<void()> onInitComplete) override;
  void activateApp() override;
  void logAppEvent(std::string_view name, double value) override;

  void advance();
  const std::string& appId() const { return appId_; }
  bool initPending() const { return initRequested_ && !initialized_; }

 private:
  AnalyticsRecorder& recorder_;
  std::string appId_;
  bool initialized_ = false;
  bool initRequested_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace platform
