#pragma once
// One ad of a sandbox network held by an SDK object: created with the object, released (taking
// it off the screen and dropping its pending load) when the object is destroyed or disposed.
#include <memory>
#include <string>

#include "platform/services/ad_networks/sandbox_ad_network.h"

namespace platform {

// Runs an SDK callback if one is set.
template <class F, class... A>
void fire(const F& callback, A&&... args) {
  if (callback) callback(std::forward<A>(args)...);
}

class SandboxAdHandle {
 public:
  SandboxAdHandle(std::shared_ptr<SandboxAdNetwork> network, AdKind kind, std::string adUnit,
                  SandboxAdNetwork::Listener* listener)
      : network_(std::move(network)), adUnit_(adUnit), id_(network_->create(kind, std::move(adUnit), listener)) {}
  ~SandboxAdHandle() { release(); }
  SandboxAdHandle(const SandboxAdHandle&) = delete;
  SandboxAdHandle& operator=(const SandboxAdHandle&) = delete;

  void release() {
    if (id_) network_->release(id_);
    id_ = 0;
  }
  bool released() const { return id_ == 0; }

  void load() { network_->load(id_); }
  bool isLoaded() const { return network_->isLoaded(id_); }
  bool show(std::string placement = {}) { return network_->show(id_, std::move(placement)); }
  void hide() { network_->hide(id_); }

  SandboxAdNetwork& network() const { return *network_; }
  const std::string& adUnit() const { return adUnit_; }
  SandboxAdNetwork::AdId id() const { return id_; }

 private:
  std::shared_ptr<SandboxAdNetwork> network_;
  std::string adUnit_;
  SandboxAdNetwork::AdId id_;
};

}  // namespace platform
