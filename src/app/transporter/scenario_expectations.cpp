// The expectations of the scenario language: the log, preferences, scenes, objects, fields,
// shown texts and analytics events.
#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_runner.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/game_object.h"

namespace app {

using nlohmann::json;
using platform::GameObject;

namespace {

// These checks read their values with get<>() and at(), which throw a json exception when the type
// is wrong or a needed entry is missing. The returned text is thus kept for expectations that were
// understood but do not hold.
const ScenarioRegistration<ScenarioExpectation> expectations{
    {.key = "expect_log",
     .form = R"({"expect_log": TEXT})",
     .description = "the log has this exact line",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       return run.world().log().capture().contains(v.get<std::string>()) ? "" : "no log line " + describeValue(v);
     }},
    {.key = "expect_no_log",
     .form = R"({"expect_no_log": TEXT})",
     .description = "the log has no such line",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       return run.world().log().capture().contains(v.get<std::string>()) ? "the log has " + describeValue(v) : "";
     }},
    {.key = "expect_log_count",
     .form = R"({"expect_log_count": [TEXT, N]})",
     .description = "the log has this exact line N times",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       // With N = 0 this asks for the absence of the line, as expect_no_log does.
       int n = run.world().log().capture().count(v.at(0).get<std::string>());
       return n == v.at(1).get<int>() ? ""
                                      : "the log has " + describeValue(v.at(0)) + " " + std::to_string(n) + " times";
     }},
    {.key = "expect_pref",
     .form = R"({"expect_pref": {KEY: VALUE}})",
     .description = "stored preferences (a missing number reads as 0)",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       auto& prefs = run.world().prefs();
       // One expectation may name several keys; the first that differs ends the check and is the
       // one reported.
       for (auto& [k, want] : v.items()) {
         // The type of the wanted value picks the getter: 3 reads the preference as an integer,
         // 0.5 as a float, and a text as a string. The scenario must therefore write the value in
         // the type the game stored.
         json seen;
         if (!prefs.hasKey(k)) seen = nullptr;
         else if (want.is_number_integer()) seen = prefs.getInt(k);
         else if (want.is_number()) seen = prefs.getFloat(k);
         else seen = prefs.getString(k);
         // A missing key counts as 0 when a number is wanted, so {"coins": 0} holds on an empty
         // store while {"coins": 5} fails with 0 seen. For a wanted text it stays null.
         if (want.is_number() && seen.is_null()) seen = 0;
         // The tolerance of 1e-4 lets a fraction match although storing it as a float changed its
         // last digits.
         if (!jsonMatches(seen, want, 1e-4)) return "pref \"" + k + "\" is " + describeValue(seen);
       }
       return "";
     }},
    {.key = "expect_scene",
     .form = R"({"expect_scene": NAME_OR_INDEX, "value": BOOL})",
     .description = "that scene is loaded, also additively, by name or build index (with false: not loaded)",
     .modifiers = {"value"},
     .check = [](ScenarioRun& run, const json& e, const json& v) -> std::string {
       // The loop goes through the loaded scenes even after a match, because it also gathers their
       // names for the message. One match is enough, whichever scene it is.
       bool loaded = false;
       std::string seen;
       for (const auto& scene : run.world().loadedScenes()) {
         seen += (seen.empty() ? "'" : ", '") + scene->name() + "'";
         loaded = loaded ||
                  (v.is_number_integer() ? scene->buildIndex() == v.get<int>() : scene->name() == v.get<std::string>());
       }
       // With "value": false the expectation holds only when no loaded scene matched.
       if (loaded == e.value("value", true)) return "";
       return "the loaded scenes are " + (seen.empty() ? std::string("(none)") : seen);
     }},
    {.key = "expect_active",
     .form = R"({"expect_active": PATH, "value": BOOL})",
     .description = "the object is active in the hierarchy (or, with false, inactive or missing)",
     .modifiers = {"value"},
     .check = [](ScenarioRun& run, const json& e, const json& v) -> std::string {
       // The lookup is told not to throw for a missing object, since a missing one is a valid
       // outcome when false is wanted. An unknown component type in an "@" path still throws.
       GameObject* g = run.resolvePath(v.get<std::string>(), false);
       bool want = e.value("value", true);
       // The parents count too: an object whose own flag is on reads as inactive under an inactive
       // parent.
       bool seen = g && g->activeInHierarchy();
       // This has to come before the next test, which reports a missing object as a failure.
       if (!g && !want) return "";
       if (!g) return "no object '" + v.get<std::string>() + "'";
       return seen == want ? "" : std::string("the object is ") + (seen ? "active" : "inactive");
     }},
    {.key = "expect_field",
     .form = R"({"expect_field": {"type": T, "field": FIELD, "equals": V, "tolerance": E}})",
     .description = "a field of the first component of type T, by dotted path through references (\"cars.3.active\")",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       // readField throws for an unknown type, a type with no component in the loaded scenes, or a
       // path that cannot be walked, so a wrong path fails even where null is expected.
       json seen = run.readField(v.at("type").get<std::string>(), v.at("field").get<std::string>());
       // The default of 1e-6 is tight for values computed over many frames, such as positions;
       // those need a "tolerance" of their own.
       double tol = v.value("tolerance", 1e-6);
       return jsonMatches(seen, v.at("equals"), tol) ? "" : "the field is " + describeValue(seen);
     }},
    {.key = "expect_text",
     .form = R"({"expect_text": PATH, "equals": TEXT})",
     .description = "the text a UI element shows",
     .modifiers = {"equals"},
     .check = [](ScenarioRun& run, const json& e, const json& v) -> std::string {
       std::string seen;
       // A path with no text element is reported with the hook's own message, and "seen" stays
       // empty, so it must not be compared.
       std::string error = ScenarioHooks::textOf(run.world(), v.get<std::string>(), &seen);
       if (!error.empty()) return error;
       std::string want = e.at("equals").get<std::string>();
       return seen == want ? "" : "the text is \"" + seen + "\"";
     }},
    {.key = "expect_event",
     .form = R"({"expect_event": NAME})",
     .description = "an analytics event was sent",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       // One sending is enough here; expect_event_count is the one that tests an exact number.
       return ScenarioHooks::hasEvent(run.world(), v.get<std::string>()) ? ""
                                                                         : "no analytics event " + describeValue(v);
     }},
};

}  // namespace

}  // namespace app
