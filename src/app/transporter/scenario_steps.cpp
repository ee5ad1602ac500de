// The steps of the scenario language that drive a run: the clock, scenes, buttons, operations,
// fields, preferences, input and object placement.
#include <vector>

#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

namespace app {

using nlohmann::json;
using platform::Component;
using platform::GameObject;

namespace {

// Shared by key, axis, button and touch. The whole step is passed on instead of the value alone,
// so the hook can see which key was used and modifiers such as "state".
void inputStep(ScenarioRun& run, const json& step, const json&) {
  std::string error = ScenarioHooks::input(run.world(), step);
  if (!error.empty()) throw ScenarioFailure{error};
}

const ScenarioRegistration<ScenarioStep> steps{
    {.key = "frames",
     .form = R"({"frames": N})",
     .description = "advance N frames of the simulated clock",
     .run = [](ScenarioRun& run, const json&, const json& v) { run.advanceFrames(v.get<int64_t>()); }},
    {.key = "seconds",
     .form = R"({"seconds": S})",
     .description = "advance S seconds of the simulated clock",
     .run = [](ScenarioRun& run, const json&, const json& v) { run.world().runSeconds(v.get<double>()); }},
    {.key = "fixed_steps",
     .form = R"({"fixed_steps": N})",
     .description = "advance frames until N more physics steps have run",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           platform::World& world = run.world();
           // The target is a point in fixed time, lowered by a tiny margin so that rounding in
           // repeated additions does not cost an extra frame. From 1.0 with a step of 0.02, N = 3
           // gives just under 1.06. One frame may run several physics steps, so the count can be
           // passed.
           const double until = world.time().fixedTime() + v.get<double>() * world.time().fixedDeltaTime() - 1e-9;
           // Bounds the loop when fixed time stands still. A requested quit also ends the loop,
           // but without failing the step.
           int guard = 0;
           while (world.time().fixedTime() < until && ++guard < 1000000 && !world.quitRequested()) world.frame();
           if (guard >= 1000000) throw ScenarioFailure{"fixed steps do not advance (time scale 0?)"};
         }},
    {.key = "load",
     .form = R"({"load": NAME_OR_INDEX})",
     .description = "load a scene (applied at the end of that frame), then run the frame",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           platform::World& world = run.world();
           // loadScene only queues the change; the frame below applies it, so the next step
           // already meets the new scene.
           if (v.is_number_integer()) world.sceneManager().loadScene(v.get<int>());
           else world.sceneManager().loadScene(v.get<std::string>());
           world.frame();
         }},
    {.key = "click",
     .form = R"({"click": PATH_OR_CAPTION})",
     .description = "press a button, or an immediate-mode button by caption, then run a frame",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           // A failed click throws before the frame, so the clock does not move. After a
           // successful one the frame lets the game react before the next step looks.
           std::string error = ScenarioHooks::click(run.world(), v.get<std::string>());
           if (!error.empty()) throw ScenarioFailure{error};
           run.world().frame();
         }},
    {.key = "call",
     .form = R"({"call": {"type": T, "method": M, "args": [...]}})",
     .description = "run an operation (or start a routine) of the first component of type T by name",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           platform::World& world = run.world();
           std::string type = v.at("type").get<std::string>();
           Component* c = world.findComponentByTypeName(type, true);
           if (!c) throw ScenarioFailure{"no component " + type + " in the loaded scenes"};
           std::vector<json> args;
           // Missing "args" means an empty argument list. Iterating a single JSON number or text
           // yields that one value, so "args": 5 passes one argument.
           if (v.contains("args")) args.assign(v["args"].begin(), v["args"].end());
           std::string method = v.at("method").get<std::string>();
           // An operation wins over a routine of the same name. Neither branch runs a frame, so a
           // scenario that needs time to pass has to add a step that advances the clock.
           if (c->typeInfo().findOperation(method)) {
             world.callOperation(*c, method, args);
           } else if (c->typeInfo().findRoutine(method)) {
             c->startRoutine(method, args);
           } else {
             throw ScenarioFailure{"no operation '" + method + "' on " + type};
           }
         }},
    {.key = "set",
     .form = R"({"set": {"type": T, "field": FIELD, "value": V}})",
     .description = "set a field by the dotted path expect_field reads (an object's position and rotation too)",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           // at() throws when "type", "field" or "value" is missing, and that exception fails the
           // step with its own message.
           run.writeField(v.at("type").get<std::string>(), v.at("field").get<std::string>(), v.at("value"));
         }},
    {.key = "pref",
     .form = R"({"pref": {KEY: VALUE}})",
     .description = "change preferences (integers, numbers, texts)",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           auto& prefs = run.world().prefs();
           for (auto& [k, val] : v.items()) {
             // Integers are tested before numbers in general, as is_number() accepts both. A value
             // that is neither a number nor a text makes get<std::string>() throw, leaving the
             // preferences handled before it changed.
             if (val.is_number_integer()) prefs.setInt(k, val.get<int>());
             else if (val.is_number()) prefs.setFloat(k, val.get<float>());
             else prefs.setString(k, val.get<std::string>());
           }
         }},
    {.key = "key",
     .form = R"({"key": K, "state": "down"|"up"})",
     .description = "press or release a key (down when no state is given)",
     .modifiers = {"state"},
     .run = inputStep},
    {.key = "axis", .form = R"({"axis": {NAME: VALUE}})", .description = "set virtual input axes", .run = inputStep},
    {.key = "button",
     .form = R"({"button": {NAME: BOOL}})",
     .description = "hold or release virtual input buttons",
     .run = inputStep},
    {.key = "touch",
     .form = R"({"touch": {"id": N, "phase": PHASE, "position": [x, y]}})",
     .description = "queue a touch (phase Began unless given)",
     .run = inputStep},
    {.key = "place",
     .form = R"({"place": {"object": PATH, "at": PATH, "position": [x, y, z], "rotation": [x, y, z]}})",
     .description = "move an object to another's position, or to a position and rotation (degrees)",
     .run =
         [](ScenarioRun& run, const json&, const json& v) {
           GameObject* g = run.resolvePath(v.at("object").get<std::string>());
           // "at" is applied first, so an explicit "position" given beside it wins. It copies the
           // other object's position only; rotation changes just when "rotation" is given.
           if (v.contains("at")) {
             GameObject* at = run.resolvePath(v["at"].get<std::string>());
             g->transform().setPosition(at->transform().position());
           }
           if (v.contains("position")) {
             // The three numbers are read before setPosition is called, so a list that is too
             // short throws without moving the object to the new position.
             auto p = v["position"];
             g->transform().setPosition({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()});
           }
           if (v.contains("rotation")) {
             auto r = v["rotation"];
             g->transform().setEulerAngles({r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>()});
           }
           // Runs once after all the moves, so the hook meets the object in its final place.
           ScenarioHooks::placed(run.world(), *g);
         }},
    {.key = "until",
     .form = R"({"until": {EXPECTATION}, "within": S})",
     .description = "advance frames until the expectation holds, failing after S seconds (10 unless given)",
     .modifiers = {"within"},
     .run =
         [](ScenarioRun& run, const json& s, const json& v) {
           platform::World& world = run.world();
           double within = s.value("within", 10.0);
           // The limit counts unscaled time, so a game that sets its time scale to zero still
           // reaches it.
           const double end = world.time().unscaledTime() + within;
           // Checked before any frame runs: an expectation that already holds costs no time, and
           // "within": 0 tests the present state only.
           std::string seen = run.check(v);
           while (!seen.empty()) {
             // The deadline is tested after a failed check, so the result of the last frame still
             // counts. With "within": 1 and frames of 0.5 s the checks fall at 0, 0.5 and 1.0 s,
             // and then the step fails with the latest text seen.
             if (world.time().unscaledTime() >= end || world.quitRequested())
               throw ScenarioFailure{"not within " + describeValue(within) + " s: " + seen};
             world.frame();
             seen = run.check(v);
           }
         }},
};

}  // namespace

}  // namespace app
