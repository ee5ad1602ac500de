/*
 * Turns a JSON text into ad settings for each network and each kind of ad that network serves. A
 * new config starts as a full table of built-in values; parsing lays the text's defaults over
 * every slot and then the members given for single networks and kinds. Names outside the table and
 * values outside their range are refused with an error carrying the source, the line and the
 * dotted key. Lookups afterwards throw for a network or kind the table lacks.
 */
#include "platform/services/ad_networks/sandbox_ad_config.h"

#include <fstream>
#include <sstream>

#include "platform/core/json_line_map.h"

namespace platform {

using nlohmann::json;

namespace {

// Where the JSON came from, handed down so that a check at any depth can name the spot. It holds
// views, so the source and text must outlive it.
struct Context {
  std::string_view source;
  std::string_view text;

  // Joins the path with dots: {"networks", "AdMob", "banner", "fill"} is reported as
  // networks.AdMob.banner.fill, and an empty path as (root). Without a text the line is 0, and the
  // message then leaves it out.
  [[noreturn]] void fail(const std::vector<std::string>& path, const std::string& problem) const {
    std::string key;
    for (auto& p : path) key += (key.empty() ? "" : ".") + p;
    int line = text.empty() ? 0 : JsonLineMap(text).lineOf(JsonLineMap::pointer(path));
    std::string where(source);
    if (line > 0) where += ":" + std::to_string(line);
    throw SandboxAdConfigError(where + ": " + (key.empty() ? "(root)" : key) + ": " + problem, key, line);
  }
};

// Takes the path by value, so the caller's path stays unchanged for its next member.
std::vector<std::string> join(std::vector<std::string> path, const std::string& key) {
  path.push_back(key);
  return path;
}

// Both bounds are inclusive. The range test is negated so that NaN, for which both comparisons are
// false, fails too.
double number(const Context& cx, const json& v, const std::vector<std::string>& path, double lo, double hi,
              const char* expected) {
  if (!v.is_number()) cx.fail(path, std::string("expected ") + expected);
  double d = v.get<double>();
  if (!(d >= lo && d <= hi)) cx.fail(path, std::string("expected ") + expected + ", got " + v.dump());
  return d;
}

std::string text(const Context& cx, const json& v, const std::vector<std::string>& path) {
  if (!v.is_string()) cx.fail(path, "expected a text");
  return v.get<std::string>();
}

// Applies the members of one kind's object (or of "defaults") to `out`, field by field.
void applyAdSettings(const Context& cx, const json& obj, const std::vector<std::string>& path, SandboxAdSettings& out) {
  if (!obj.is_object()) cx.fail(path, "expected an object");
  // Only members that are present are written; the others keep what the built-in values or the
  // defaults put there. This is what lets settings be layered.
  for (auto& [key, v] : obj.items()) {
    auto at = join(path, key);
    if (key == "fill") {
      out.fill = number(cx, v, at, 0.0, 1.0, "a number from 0 to 1");
    } else if (key == "latency") {
      out.latency = number(cx, v, at, 0.0, 3600.0, "a number of seconds from 0 to 3600");
    } else if (key == "duration") {
      out.duration = number(cx, v, at, 0.0, 3600.0, "a number of seconds from 0 to 3600");
    } else if (key == "error") {
      out.error = text(cx, v, at);
    } else if (key == "seed") {
      // The JSON parser stores non-negative whole numbers as unsigned, so 7 passes while -7 and
      // 7.0 are refused.
      if (!v.is_number_unsigned()) cx.fail(at, "expected a whole number from 0");
      out.seed = v.get<uint64_t>();
    } else if (key == "reward") {
      if (!v.is_object()) cx.fail(at, "expected an object");
      // Amount and currency are also set separately: giving only the amount keeps the earlier
      // currency.
      for (auto& [rk, rv] : v.items()) {
        auto rat = join(at, rk);
        if (rk == "amount") out.rewardAmount = number(cx, rv, rat, 0.0, 1e9, "a number from 0");
        else if (rk == "currency") out.rewardCurrency = text(cx, rv, rat);
        else cx.fail(rat, "unknown key (expected amount or currency)");
      }
    } else {
      cx.fail(at, "unknown key (expected fill, latency, error, seed, duration or reward)");
    }
  }
}

}  // namespace

// The one list of what may be configured: the constructor builds the table from it, and a name
// missing here is refused as unknown. The order is the one in which error messages list the
// networks.
const std::vector<std::pair<std::string, std::vector<AdKind>>>& SandboxAdConfig::networkKinds() {
  static const std::vector<std::pair<std::string, std::vector<AdKind>>> kinds = {
      {"AdMob", {AdKind::Interstitial, AdKind::Banner, AdKind::Rewarded}},
      {"Audience Network", {AdKind::Interstitial, AdKind::Banner, AdKind::Rewarded, AdKind::Native}},
      {"Unity Ads", {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}},
      {"Chartboost", {AdKind::Interstitial, AdKind::Rewarded}},
      {"StartApp", {AdKind::Interstitial, AdKind::Rewarded, AdKind::Splash}},
      {"IronSource", {AdKind::Interstitial, AdKind::Rewarded}},
      {"AppLovin", {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}},
  };
  return kinds;
}

SandboxAdConfig::SandboxAdConfig() {
  for (auto& [name, kinds] : networkKinds()) {
    auto& n = networks_[name];
    // Creating each served kind up front lets later code treat a missing slot as a kind the
    // network does not serve.
    for (AdKind k : kinds) n.kinds[k] = SandboxAdSettings{};
  }
}

SandboxAdConfig SandboxAdConfig::parse(std::string_view text, std::string_view source) {
  json value;
  try {
    value = json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser reports the byte just past the problem; name its line.
    int line = JsonLineMap::lineAtOffset(text, e.byte > 0 ? e.byte - 1 : 0);
    // Drops the library's own prefix, with its exception id and position, since the message
    // already starts with source and line.
    std::string what = e.what();
    auto cut = what.find("syntax error");
    throw SandboxAdConfigError(
        std::string(source) + ":" + std::to_string(line) + ": " + (cut == std::string::npos ? what : what.substr(cut)),
        "", line);
  }
  SandboxAdConfig config;
  // If this throws, the half-filled config is discarded with the exception, so callers get a
  // complete one or none.
  config.apply(value, source, text);
  return config;
}

SandboxAdConfig SandboxAdConfig::load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SandboxAdConfigError(path + ": cannot be read", "", 0);
  std::stringstream ss;
  ss << in.rdbuf();
  return parse(ss.str(), path);
}

// Changes the existing settings in place, and a failure midway leaves the earlier changes
// standing. Defaults of 0.5 for fill with 1 for AdMob's banner give that banner 1 and every other
// slot 0.5. Applying a second value with defaults also overwrites specific settings made by the
// first.
void SandboxAdConfig::apply(const json& value, std::string_view source, std::string_view text) {
  Context cx{source, text};
  if (!value.is_object()) cx.fail({}, "expected an object with \"defaults\" and \"networks\"");
  // Defaults first, whatever the order of the members in the text.
  if (auto d = value.find("defaults"); d != value.end()) {
    for (auto& [name, n] : networks_)
      for (auto& [kind, s] : n.kinds) applyAdSettings(cx, *d, {"defaults"}, s);
  }
  for (auto& [key, v] : value.items()) {
    if (key == "defaults") continue;
    if (key != "networks") cx.fail({key}, "unknown key (expected defaults or networks)");
    if (!v.is_object()) cx.fail({key}, "expected an object of networks");
    for (auto& [netName, netValue] : v.items()) {
      std::vector<std::string> netPath = {"networks", netName};
      auto it = networks_.find(netName);
      if (it == networks_.end()) {
        std::string known;
        for (auto& [n, k] : networkKinds()) known += (known.empty() ? "" : ", ") + n;
        cx.fail(netPath, "unknown network (expected one of " + known + ")");
      }
      if (!netValue.is_object()) cx.fail(netPath, "expected an object");
      for (auto& [member, mv] : netValue.items()) {
        auto at = join(netPath, member);
        // A switch of the whole network, so it is taken out before the member name is looked up as
        // a kind of ad.
        if (member == "manual") {
          if (!mv.is_boolean()) cx.fail(at, "expected true or false");
          it->second.manual = mv.get<bool>();
          continue;
        }
        // An unknown name and a real kind that this network lacks, such as splash under AdMob,
        // both end at the same end iterator and share one error.
        auto kind = adKindFromName(member);
        auto slot = kind ? it->second.kinds.find(*kind) : it->second.kinds.end();
        if (slot == it->second.kinds.end()) {
          std::string offered;
          for (auto& [k, s] : it->second.kinds)
            offered += std::string(offered.empty() ? "" : ", ") + std::string(adKindName(k));
          cx.fail(at, "not a kind of ad this network serves (expected manual, " + offered + ")");
        }
        applyAdSettings(cx, mv, at, slot->second);
      }
    }
  }
}

const SandboxNetworkSettings& SandboxAdConfig::network(std::string_view name) const {
  auto it = networks_.find(name);
  if (it == networks_.end()) throw std::out_of_range("unknown sandbox ad network " + std::string(name));
  return it->second;
}

SandboxNetworkSettings& SandboxAdConfig::network(std::string_view name) {
  // Reuses the const lookup and its exception; casting const away is valid because this object is
  // itself not const here.
  return const_cast<SandboxNetworkSettings&>(std::as_const(*this).network(name));
}

const SandboxAdSettings& SandboxAdConfig::settings(std::string_view network, AdKind kind) const {
  // The parameter hides the method of the same name, hence the explicit this. An unknown network
  // throws here, before the kind is looked at.
  auto& n = this->network(network);
  auto it = n.kinds.find(kind);
  if (it == n.kinds.end())
    throw std::out_of_range(std::string(network) + " serves no " + std::string(adKindName(kind)) + " ads");
  return it->second;
}

}  // namespace platform
