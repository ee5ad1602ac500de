#pragma once
// Behaviour of the sandbox ad networks, read from assets/sandbox-ads.json: per network and kind of
// ad the fill rate, the load latency (real seconds), the error text of a no-fill, the seed of its
// random draws, how long a shown ad runs before it counts as watched, and the reward it reports.
//
//   {"defaults": {"fill": 1.0, "latency": 0.5, ...},
//    "networks": {"AdMob": {"manual": false, "interstitial": {"fill": 0.8, "seed": 7}, ...}, ...}}
//
// Every network and kind exists with the defaults even when the file leaves it out.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/ad_networks/ad_kind.h"

namespace platform {

struct SandboxAdSettings {
  double fill = 1.0;     // chance that a load is filled, 0..1
  double latency = 0.5;  // real seconds from a load request to its outcome
  std::string error = "No fill";
  uint64_t seed = 1;
  double duration = 5.0;  // real seconds a shown ad runs before it counts as watched to the end
  double rewardAmount = 10;
  std::string rewardCurrency = "coins";
};

struct SandboxNetworkSettings {
  bool manual = false;  // loads wait for a test to complete them by hand
  std::map<AdKind, SandboxAdSettings> kinds;
};

// A configuration error; what() reads "<source>:<line>: <key>: <problem>" (no line when unknown).
class SandboxAdConfigError : public std::runtime_error {
 public:
  SandboxAdConfigError(const std::string& message, std::string key, int line)
      : std::runtime_error(message), key_(std::move(key)), line_(line) {}
  const std::string& key() const { return key_; }
  int line() const { return line_; }

 private:
  std::string key_;
  int line_;
};

class SandboxAdConfig {
 public:
  // The networks and the kinds of ad each one serves.
  static const std::vector<std::pair<std::string, std::vector<AdKind>>>& networkKinds();

  // Every network with the built-in defaults.
  SandboxAdConfig();

  // Parses a configuration text; `source` names it in errors. Throws SandboxAdConfigError.
  static SandboxAdConfig parse(std::string_view text, std::string_view source);
  // Reads and parses a file. Throws SandboxAdConfigError (also when it cannot be read).
  static SandboxAdConfig load(const std::string& path);

  // Applies a JSON value of the same shape over this configuration (used for run settings): the
  // fields it names replace those in force; its "defaults" replace them for every network and kind.
  // `text` is the source text if there is one, for line numbers.
  void apply(const nlohmann::json& value, std::string_view source, std::string_view text = {});

  const SandboxNetworkSettings& network(std::string_view name) const;
  SandboxNetworkSettings& network(std::string_view name);
  const SandboxAdSettings& settings(std::string_view network, AdKind kind) const;

 private:
  std::map<std::string, SandboxNetworkSettings, std::less<>> networks_;
};

}  // namespace platform
