#pragma once
// A sandbox ad whose outcomes go to plain callbacks: the building block of the networks whose
// SDKs keep their ads inside (placements, locations, zones) instead of handing out ad objects.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_networks/sandbox_ad_handle.h"

namespace platform {

class SandboxAdSlot final : private SandboxAdNetwork::Listener {
 public:
  SandboxAdSlot(std::shared_ptr<SandboxAdNetwork> network, AdKind kind, std::string adUnit)
      : ad_(std::move(network), kind, std::move(adUnit), this) {}
  SandboxAdSlot(const SandboxAdSlot&) = delete;
  SandboxAdSlot& operator=(const SandboxAdSlot&) = delete;

  SandboxAdHandle& ad() { return ad_; }
  const SandboxAdHandle& ad() const { return ad_; }
  // Starts a load unless one is pending or an ad is already loaded.
  void ensureLoaded() {
    if (!ad_.isLoaded()) ad_.load();
  }

  std::function<void()> loaded;
  std::function<void(const std::string& error)> failed;
  std::function<void()> opened;
  std::function<void()> completed;
  std::function<void(bool completed)> closed;
  std::function<void()> clicked;

 private:
  void adLoaded() override { fire(loaded); }
  void adFailed(const std::string& e) override { fire(failed, e); }
  void adOpened() override { fire(opened); }
  void adCompleted() override { fire(completed); }
  void adClosed(bool c) override { fire(closed, c); }
  void adClicked() override { fire(clicked); }

  SandboxAdHandle ad_;
};

}  // namespace platform
