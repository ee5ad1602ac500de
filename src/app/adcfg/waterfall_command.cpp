/*
 * Turns the command line into WaterfallOptions, reads the document whole, runs the waterfall and
 * prints the report as a table or as JSON. Each option is checked as it is met, and the first bad
 * one ends the command with 2 before the file is opened; an unreadable file or a report with an
 * error gives 1.
 */
#include "app/adcfg/waterfall_command.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ads/mediation/sandbox_ad_overrides.h"
#include "ads/mediation/waterfall_report.h"
#include "platform/services/ad_networks/ad_kind.h"
#include "platform/services/ad_networks/sandbox_ad_config.h"

namespace adcfg {

namespace {

// Takes digits and dots only, which keeps out signs, exponents and "inf". strtod must then use the
// whole text: "1.2.3" stops at the second dot and is refused, as is a lone ".".
bool parseNumber(const std::string& text, double& out) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0';
}

// KEY=F (every kind the network serves) or KEY.KIND=F.
bool addFill(const std::string& spec, nlohmann::json& fills, std::string& error) {
  size_t eq = spec.find('=');
  double fill = 0;
  if (eq == std::string::npos || !parseNumber(spec.substr(eq + 1), fill)) {
    error = "--fill " + spec + ": expected KEY=F or KEY.KIND=F with F a number in [0, 1]";
    return false;
  }
  // The dot is looked for left of the = only, so the one in a fraction does not count:
  // "admob.banner=0.5" sets fills[admob][banner][fill] to 0.5.
  std::string target = spec.substr(0, eq);
  size_t dot = target.find('.');
  std::string key = target.substr(0, dot);
  if (dot != std::string::npos) {
    fills[key][target.substr(dot + 1)]["fill"] = fill;
    return true;
  }
  // Without a kind the value is written for each kind of the key's network. Later --fill options
  // overwrite earlier ones, so a single kind's value has to follow the one for the whole key.
  auto network = MxtAdSdk::sandboxNetworkForKey(key);
  if (!network) {
    error = "--fill " + spec + ": '" + key +
            "' is not a network key (admob, fb, unityad, chartboost, startapp, ironsource, applovin)";
    return false;
  }
  for (auto& [name, kinds] : platform::SandboxAdConfig::networkKinds())
    if (name == *network)
      for (auto k : kinds) fills[key][std::string(platform::adKindName(k))]["fill"] = fill;
  return true;
}

}  // namespace

int waterfallCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  MxtAdSdk::WaterfallOptions o;
  bool json = false;
  std::string file;
  // Moves the caller's index onto the value, so the loop does not read it as an option. On null
  // the message is printed already, which is why the callers print only when v is set.
  auto need = [&](size_t& i, const std::string& what) -> const std::string* {
    if (i + 1 >= args.size()) {
      err << "adcfg waterfall: " << what << " needs a value\n";
      return nullptr;
    }
    return &args[++i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--requests") {
      auto* v = need(i, a);
      double n = 0;
      // The range test precedes the cast, since converting a double that does not fit an int is
      // undefined; after it, 2.5 fails because the cast gives 2.
      if (!v || !parseNumber(*v, n) || n < 1 || n > 100000 || n != static_cast<int>(n)) {
        if (v) err << "adcfg waterfall: --requests " << *v << ": expected a whole number from 1 to 100000\n";
        return 2;
      }
      o.requests = static_cast<int>(n);
    } else if (a == "--seconds") {
      auto* v = need(i, a);
      if (!v || !parseNumber(*v, o.secondsBetween) || o.secondsBetween <= 0 || o.secondsBetween > 3600) {
        if (v) err << "adcfg waterfall: --seconds " << *v << ": expected a number of seconds above 0\n";
        return 2;
      }
    } else if (a == "--fill") {
      auto* v = need(i, a);
      if (!v) return 2;
      std::string error;
      if (!addFill(*v, o.fills, error)) {
        err << "adcfg waterfall: " << error << '\n';
        return 2;
      }
    } else if (a == "--assets") {
      auto* v = need(i, a);
      if (!v) return 2;
      o.assetsDir = *v;
    } else if (file.empty() && (a.empty() || a[0] != '-')) {
      file = a;
    } else {
      err << "adcfg waterfall: unknown option " << a << '\n';
      return 2;
    }
  }
  if (file.empty()) {
    err << "adcfg waterfall: no document given\n";
    return 2;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err << "adcfg waterfall: cannot read " << file << '\n';
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  o.document = text.str();
  MxtAdSdk::WaterfallReport report = MxtAdSdk::runWaterfall(o);
  if (!report.error.empty()) {
    err << "adcfg waterfall: " << file << ": " << report.error << '\n';
    return 1;
  }
  if (json) out << MxtAdSdk::waterfallJson(report).dump(1) << '\n';
  else out << MxtAdSdk::waterfallTable(report);
  return 0;
}

}  // namespace adcfg
