/*
 * Answers whether there is a network from the override first, then the "network" setting, and
 * issues the probe request through WebClient. Settings are read again on each call, so a changed
 * value takes effect at the next question.
 */
#include "platform/net/reachability.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/net/web_client.h"

namespace platform {

Reachability::Reachability(World& world) : WorldSystem(world) {}

NetworkReachability Reachability::internetReachability() const {
  if (override_) return *override_;
  const nlohmann::json& settings = world().settings();
  auto it = settings.find("network");
  if (it == settings.end()) return NetworkReachability::ReachableViaLocalAreaNetwork;
  // A value that is not a string is turned into its JSON text, so false appears as "false" in the
  // warning.
  std::string value = it->is_string() ? it->get<std::string>() : it->dump();
  if (value == "reachable" || value == "wifi") return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (value == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (value == "none") return NetworkReachability::NotReachable;
  // WebClient asks before each web request, so the flag keeps a bad setting to one warning.
  if (!warned_) {
    warned_ = true;
    world().log().warning("setting \"network\": unknown value " + value +
                          " (expected \"reachable\", \"wifi\", \"carrier\" or \"none\"); using \"reachable\"");
  }
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string Reachability::probeUrl() const {
  const nlohmann::json& settings = world().settings();
  auto it = settings.find("probeUrl");
  if (it != settings.end() && it->is_string()) return it->get<std::string>();
  return kDefaultProbeUrl;
}

double Reachability::probeTimeout() const {
  const nlohmann::json& settings = world().settings();
  auto it = settings.find("probeTimeout");
  if (it != settings.end() && it->is_number() && it->get<double>() > 0) return it->get<double>();
  return kDefaultProbeTimeout;
}

WebRequest Reachability::probe() {
  WebClient& web = world().system<WebClient>();
  // A copy, so the short timeouts apply to the probe alone; the total timeout includes connecting,
  // so 3 s is not spent twice.
  WebRequestOptions options = web.defaultOptions();
  options.connectTimeout = probeTimeout();
  options.timeout = probeTimeout();
  return web.get(probeUrl(), options);
}

}  // namespace platform
