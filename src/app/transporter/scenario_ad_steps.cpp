// The setup keys, steps and expectations of the scenario language for the ad layer.
#include <algorithm>
#include <filesystem>

#include "ads/config/config_document_kind.h"
#include "ads/config/zorvik_ads.h"
#include "ads/mediation/sandbox_ad_overrides.h"
#include "app/transporter/ad_manager_starter.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/services/ad_networks/sandbox_ad_network.h"
#include "platform/services/services.h"

namespace app {

using nlohmann::json;
using Stage = ScenarioSetupKey::Stage;

namespace {

// TEXT, or {"file": PATH} relative to the scenario's folder.
platform::Services& services(ScenarioRun& run) { return run.world().system<platform::Services>(); }

// Real seconds a shown test ad may still need before it counts as watched.
constexpr double kWatchLimit = 120;

// A setup key throws ScenarioFailure with the path of the bad entry, such as "setup.ad_manager",
// so the message leads straight to the place in the scenario.
const ScenarioRegistration<ScenarioSetupKey> adSetupKeys{
    {.key = "config_document",
     .form = R"("config_document": TEXT or {"file": PATH})",
     .description = "a plain configuration document, parsed as the packed local one before the first scene",
     .stage = Stage::World,
     .apply =
         [](ScenarioRun& run, const json& v) {
           std::string text = run.textOrFile(v, "setup.config_document");
           // The world is attached and the source is marked as the local document before the
           // parse, because the parse call is passed only the text. xmltype is shared state, not
           // an argument.
           MxtAdSdk::ZorvikAds::attach(run.world());
           MxtAdSdk::xmltype = MxtAdSdk::XML::Local;
           MxtAdSdk::ZorvikAds::temp_parsingxml(std::move(text));
         }},
    {.key = "ads",
     .form = R"("ads": {KEY: {KIND: {"fill": F, "latency": S}}})",
     .description = "the sandbox networks of this run by order key (admob, fb, unityad, chartboost, startapp, "
                    "ironsource, applovin); what is not named keeps assets/sandbox-ads.json",
     .stage = Stage::World,
     .apply =
         [](ScenarioRun& run, const json& v) {
           // The returned error continues the path of the faulty entry, so it is joined to
           // "setup.ads." without a space. An empty text means the overrides were taken.
           std::string error = MxtAdSdk::applySandboxAdOverrides(services(run), v);
           if (!error.empty()) throw ScenarioFailure{"setup.ads." + error};
         }},
    {.key = "ad_manager",
     .form = R"("ad_manager": true)",
     .description = "the ad manager exists from the first frame, made from its prefab (with the prefab "
                    "\"house_ad_loaders\" when the build has one)",
     .stage = Stage::Scene,
     .apply =
         [](ScenarioRun& run, const json& v) {
           // False is accepted and makes nothing, while a number or a text is refused.
           if (!v.is_boolean()) throw ScenarioFailure{"setup.ad_manager: expected true or false"};
           if (v.get<bool>()) makeAdManager(run.world());
         }},
};

// A step returns nothing: it either completes or throws ScenarioFailure. The ad and dialog steps
// end by running a frame, so the game can react to the answer before the next step looks at it.
const ScenarioRegistration<ScenarioStep> adSteps{
    {.key = "time_scale",
     .form = R"({"time_scale": X})",
     .description = "set the game's time scale, as pausing does (real-time waits go on)",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           // Zero is allowed, since it is the paused state; the type is tested first because
           // get<double>() throws on a text.
           if (!v.is_number() || v.get<double>() < 0) throw ScenarioFailure{"a time scale is a number not below 0"};
           run.world().time().setTimeScale(v.get<double>());
         }},
    {.key = "ad",
     .form = R"({"ad": "close" | "watch" | "click"})",
     .description = "the player closes the full-screen test ad on screen, watches it to the end, or taps it",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           auto& world = run.world();
           auto& overlay = services(run).testAds();
           const auto* top = overlay.top();
           if (!top) throw ScenarioFailure{"no full-screen test ad is on screen"};
           std::string action = v.is_string() ? v.get<std::string>() : "";
           // The id is kept because frames run below and the ad on top may change meanwhile.
           // Comparing ids tells the ad this step began with from one that opened after it.
           int id = top->id;
           if (action == "watch") {
             // The limit is counted in unscaled time, so it also runs out when the game is paused
             // with a time scale of 0. A watch begun at 10 s gives up at 130 s.
             const double end = world.time().unscaledTime() + kWatchLimit;
             // The loop ends when the ad has completed, has gone, or has another ad over it. The
             // checks after it tell the first case from the other two.
             while (overlay.top() && overlay.top()->id == id && !overlay.top()->completed) {
               if (world.time().unscaledTime() >= end) throw ScenarioFailure{"the test ad did not run to its end"};
               world.frame();
             }
             if (!overlay.top() || overlay.top()->id != id)
               throw ScenarioFailure{"the test ad went away before it was watched"};
             // A completed ad still lies on top of the overlay, so it is closed here as the player
             // would do. The "close" action makes the same call without waiting, which leaves an
             // ad that has not run to its end unwatched.
             overlay.close(id);
           } else if (action == "close") {
             overlay.close(id);
           } else if (action == "click") {
             overlay.click(id);
           } else {
             throw ScenarioFailure{"an ad step is \"close\", \"watch\" or \"click\""};
           }
           world.frame();
         }},
    {.key = "dialog",
     .form = R"({"dialog": "ok" | "cancel"})",
     .description = "the player answers the system dialog",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           auto& dialog = services(run).systemDialog();
           std::string answer = v.is_string() ? v.get<std::string>() : "";
           // The answer is checked before the dialog is touched; otherwise a misspelt one would
           // count as "cancel" in the choice below.
           if (answer != "ok" && answer != "cancel") throw ScenarioFailure{"a dialog step is \"ok\" or \"cancel\""};
           // Both press calls answer false when they had no dialog to act on, and that fails the
           // step.
           if (!(answer == "ok" ? dialog.pressOk() : dialog.pressCancel()))
             throw ScenarioFailure{"no system dialog is open"};
           run.world().frame();
         }},
};

// A check has two ways to fail. It returns a text saying what was seen when the expectation is
// well formed but does not hold, and throws ScenarioFailure when the expectation itself is
// malformed, such as an unknown network key.
const ScenarioRegistration<ScenarioExpectation> adExpectations{
    {.key = "expect_ads",
     .form = R"({"expect_ads": {"network": KEY, "kind": KIND, "loads": N, "shows": N}})",
     .description = "what that sandbox network was asked since the run began (either count may be left out)",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       // The network is named by its order key, as in the "ads" setup, and must be turned into the
       // sandbox network's own name before its counters can be read.
       std::string netKey = v.value("network", "");
       auto network = MxtAdSdk::sandboxNetworkForKey(netKey);
       if (!network) throw ScenarioFailure{"no network key '" + netKey + "'"};
       auto kind = platform::adKindFromName(v.value("kind", ""));
       if (!kind) throw ScenarioFailure{"no kind of ad '" + v.value("kind", "") + "'"};
       auto& net = services(run).sandboxNetwork(*network);
       int loads = net.loadCount(*kind), shows = net.showCount(*kind);
       // A count that is left out matches whatever was seen. With {"loads": 2} and no "shows", 2
       // loads and 5 shows hold; 3 loads do not, and the message then gives both counts.
       bool ok = (!v.contains("loads") || v["loads"].get<int>() == loads) &&
                 (!v.contains("shows") || v["shows"].get<int>() == shows);
       if (ok) return "";
       return std::string(*network) + " " + std::string(platform::adKindName(*kind)) +
              " ads: " + std::to_string(loads) + " loads, " + std::to_string(shows) + " shows";
     }},
    {.key = "expect_event_count",
     .form = R"({"expect_event_count": [NAME, N]})",
     .description = "an analytics event was sent exactly N times",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       // The tests run left to right, so the items are read only once the value is known to be an
       // array of two.
       if (!v.is_array() || v.size() != 2 || !v[0].is_string() || !v[1].is_number_integer())
         throw ScenarioFailure{"expected [NAME, COUNT]"};
       auto& analytics = services(run).analytics();
       std::string name = v[0].get<std::string>();
       // Every event goes to Flurry; a few go to the Facebook app events only.
       int n = std::max(analytics.eventCount(name, "flurry"), analytics.eventCount(name, "facebook"));
       // The larger of the two counts is compared, not their sum: an event sent 3 times to both
       // receivers counts as 3, not 6.
       return n == v[1].get<int>() ? "" : "the event \"" + name + "\" was sent " + std::to_string(n) + " times";
     }},
    {.key = "expect_url_opened",
     .form = R"({"expect_url_opened": URL})",
     .description = "the URL opener was asked for exactly this address",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       auto& urls = services(run).urlOpener();
       // A value that is not a text becomes an empty address and goes through the same comparison.
       std::string want = v.is_string() ? v.get<std::string>() : "";
       if (urls.wasOpened(want)) return "";
       // On failure the message lists the addresses that were opened, in the form "a, b", or
       // "nothing" when there were none.
       std::string seen;
       for (auto& o : urls.opened()) seen += (seen.empty() ? "" : ", ") + o.url;
       return "not opened; opened: " + (seen.empty() ? std::string("nothing") : seen);
     }},
};

}  // namespace

}  // namespace app
