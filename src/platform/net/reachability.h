#pragma once
// Whether the device has a network, as the platform reports it, plus a real connectivity probe.
//
// The reported state is the setting "network" of the run ("reachable" or "wifi": local-area
// network, "carrier": the carrier's data network, "none": no network; default "reachable") unless
// a test overrides it. It is what the ad SDK's isInternetConnected() stands on:
//   bool isInternetConnected(World& w) { return w.system<Reachability>().isReachable(); }
// While it reads "none", WebClient fails every http(s) request with "network not reachable"
// (files still read), so a run without network behaves as one on a device in flight mode.
//
// probe() is the start-up connectivity check: a plain GET of the setting "probeUrl" (default
// "http://127.0.0.1/", meant to be set per run) with the short timeout of the setting
// "probeTimeout" (seconds, default 3). The probe counts as connected when its error is empty.
#include <optional>
#include <string>

#include "platform/core/world_system.h"
#include "platform/net/web_request.h"

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability : public WorldSystem {
 public:
  static constexpr const char* kDefaultProbeUrl = "http://127.0.0.1/";
  static constexpr double kDefaultProbeTimeout = 3.0;

  explicit Reachability(World& world);

  NetworkReachability internetReachability() const;
  bool isReachable() const { return internetReachability() != NetworkReachability::NotReachable; }
  // Replaces the setting until cleared with std::nullopt.
  void setOverride(std::optional<NetworkReachability> state) { override_ = state; }

  std::string probeUrl() const;
  double probeTimeout() const;
  WebRequest probe();

 private:
  std::optional<NetworkReachability> override_;
  mutable bool warned_ = false;
};

}  // namespace platform
