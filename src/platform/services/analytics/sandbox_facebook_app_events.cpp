/*
 * Records the SDK calls and holds init callbacks until advance runs them, so the first init counts
 * as finished only at the following advance.
 */
#include "platform/services/analytics/sandbox_facebook_app_events.h"

namespace platform {

void SandboxFacebookAppEvents::setAppId(const std::string& appId) {
  appId_ = appId;
  recorder_.record({"facebook", "setAppId", appId, std::nullopt});
}

void SandboxFacebookAppEvents::init(std::function<void()> onInitComplete) {
  recorder_.record({"facebook", "init", "", std::nullopt});
  initRequested_ = true;
  if (onInitComplete) waiting_.push_back(std::move(onInitComplete));
}

void SandboxFacebookAppEvents::advance() {
  if (!initRequested_ || (initialized_ && waiting_.empty())) return;
  initialized_ = true;
  // Moved to a local list because a callback may call init again; its new callback then waits for
  // the next advance instead of growing the list being walked.
  auto callbacks = std::move(waiting_);
  waiting_.clear();
  for (auto& cb : callbacks) cb();
}

void SandboxFacebookAppEvents::activateApp() { recorder_.record({"facebook", "activateApp", "", std::nullopt}); }

void SandboxFacebookAppEvents::logAppEvent(std::string_view name, double value) {
  recorder_.record({"facebook", "logAppEvent", std::string(name), value});
}

}  // namespace platform
