/*
 * Turns a scene's JSON description into an AnimatorController and writes it back. Parameter and
 * state names become indices while reading, so testing a condition needs no name search, and a
 * mistake ends in ctx.fail with a prefix saying where it is. Order matters: parameters come before
 * layers, and a layer's states before its default state and transitions, because the later steps
 * look up names that the earlier ones stored. The source JSON is kept, and write returns it
 * instead of rebuilding it from the parsed data.
 */
#include "platform/anim/animator_controller.h"

#include <nlohmann/json.hpp>

#include "platform/anim/state_machine_behaviour.h"

namespace platform {

using Json = nlohmann::json;

int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {

// Holds the controller being filled, so that each step can look up the parameters read so far. The
// checks rely on ctx.fail not returning: stateIndex, for one, has no return after it.
struct Reader {
  const LoadContext& ctx;
  AnimatorController& out;

  // Rejects keys outside the list, so a misspelt optional key is an error and not a silent
  // default.
  void checkKeys(const Json& j, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (auto& [key, value] : j.items()) {
      bool ok = false;
      for (auto a : allowed) ok = ok || key == a;
      if (!ok) ctx.fail(where + "unknown key '" + key + "'");
    }
  }
  std::string text(const Json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
      ctx.fail(where + "needs \"" + key + "\"");
    return j[key].get<std::string>();
  }
  float number(const Json& j, const char* key, float fallback, const std::string& where) {
    // Only an absent key gives the fallback; a value of the wrong type, null included, is an
    // error.
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) ctx.fail(where + key + ": expected a number");
    return j[key].get<float>();
  }
  bool flag(const Json& j, const char* key, bool fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_boolean()) ctx.fail(where + key + ": expected true or false");
    return j[key].get<bool>();
  }

  void parameters(const Json& list) {
    if (!list.is_array()) ctx.fail("parameters: expected a list");
    for (auto& p : list) {
      if (!p.is_object()) ctx.fail("parameters: each is {\"name\": ..., \"type\": ...}");
      AnimatorParameter param;
      param.name = text(p, "name", "parameter: ");
      std::string where = "parameter '" + param.name + "': ";
      checkKeys(p, {"name", "type", "default"}, where);
      std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
      if (type == "float") param.type = AnimatorParameterType::Float;
      else if (type == "int") param.type = AnimatorParameterType::Int;
      else if (type == "bool") param.type = AnimatorParameterType::Bool;
      else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
      else ctx.fail(where + "type: expected float, int, bool or trigger");
      // Tested before the push, so a parameter does not collide with itself. Duplicates are
      // refused because lookups return the first match.
      if (out.parameterIndex(param.name) >= 0) ctx.fail(where + "defined twice");
      if (param.type == AnimatorParameterType::Bool) param.defaultBool = flag(p, "default", false, where);
      else if (param.type != AnimatorParameterType::Trigger) param.defaultFloat = number(p, "default", 0, where);
      out.parameters.push_back(std::move(param));
    }
  }

  int stateIndex(const AnimatorLayerData& layer, const std::string& name, const std::string& where) {
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == name) return static_cast<int>(i);
    ctx.fail(where + "no state '" + name + "'");
  }

  AnimatorCondition condition(const Json& c, const std::string& where) {
    if (!c.is_object()) ctx.fail(where + "a condition is {\"parameter\": ..., \"mode\": ...}");
    checkKeys(c, {"parameter", "mode", "threshold"}, where);
    std::string name = text(c, "parameter", where);
    AnimatorCondition out_;
    out_.parameter = out.parameterIndex(name);
    if (out_.parameter < 0) ctx.fail(where + "no parameter '" + name + "'");
    std::string mode = c.contains("mode") && c["mode"].is_string() ? c["mode"].get<std::string>() : "";
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
    bool found = false;
    for (auto& [n, m] : kModes)
      if (mode == n) {
        out_.mode = m;
        found = true;
      }
    if (!found) ctx.fail(where + "mode: expected if, ifNot, greater, less, equals or notEqual");
    // If and IfNot read the animator's flags and the other modes its numbers, so a mismatched pair
    // would test a slot its setters do not write: greater on a bool would compare with a number
    // that stays 0.
    auto type = out.parameters[out_.parameter].type;
    bool boolean = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool boolMode = out_.mode == AnimatorConditionMode::If || out_.mode == AnimatorConditionMode::IfNot;
    if (boolean != boolMode) ctx.fail(where + "mode '" + mode + "' does not suit parameter '" + name + "'");
    out_.threshold = number(c, "threshold", 0, where);
    return out_;
  }

  // Builds one layer from either form of the description. The list of states must not be empty,
  // which keeps the default index 0 valid when defaultState is absent.
  AnimatorLayerData layer(const Json& j, const std::string& fallbackName) {
    AnimatorLayerData l;
    l.name = j.contains("name") ? text(j, "name", "layer: ") : fallbackName;
    std::string where = "layer '" + l.name + "': ";
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
      ctx.fail(where + "needs a list of \"states\"");
    for (auto& s : j["states"]) {
      if (!s.is_object()) ctx.fail(where + "each state is {\"name\": ..., \"length\": seconds}");
      AnimatorStateData st;
      st.name = text(s, "name", where + "state: ");
      std::string at = where + "state '" + st.name + "': ";
      checkKeys(s, {"name", "length", "speed", "loop", "speedParameter", "behaviours", "keys"}, at);
      if (s.contains("keys")) Keyframes::read(s["keys"], st.keys, ctx, at);
      st.length = number(s, "length", 1, at);
      // Zero is allowed. A negative length would give std::clamp in Animator::update an upper
      // bound below its lower one, which is undefined behaviour.
      if (st.length < 0) ctx.fail(at + "length: expected at least 0");
      st.speed = number(s, "speed", 1, at);
      st.loop = flag(s, "loop", false, at);
      if (s.contains("speedParameter")) {
        std::string p = text(s, "speedParameter", at);
        // The parameter must already be declared, and as a float; an int is refused. When the key
        // is absent the index stays -1 and the animator multiplies by 1.
        st.speedParameter = out.parameterIndex(p);
        if (st.speedParameter < 0 || out.parameters[st.speedParameter].type != AnimatorParameterType::Float)
          ctx.fail(at + "speedParameter: no float parameter '" + p + "'");
      }
      if (s.contains("behaviours")) {
        if (!s["behaviours"].is_array()) ctx.fail(at + "behaviours: expected a list of names");
        for (auto& b : s["behaviours"]) {
          // Checked against the registry here, so a behaviour has to be registered before the
          // controller is read; Animator::rebuild later creates it by this name.
          if (!b.is_string() || !StateBehaviourRegistry::has(b.get<std::string>()))
            ctx.fail(at + "behaviours: unknown behaviour " + b.dump());
          st.behaviours.push_back(b.get<std::string>());
        }
      }
      for (auto& other : l.states)
        if (other.name == st.name) ctx.fail(at + "defined twice");
      l.states.push_back(std::move(st));
    }
    if (j.contains("defaultState")) l.defaultState = stateIndex(l, text(j, "defaultState", where), where);
    l.ikPass = flag(j, "ikPass", true, where);
    if (j.contains("transitions")) {
      if (!j["transitions"].is_array()) ctx.fail(where + "transitions: expected a list");
      for (size_t i = 0; i < j["transitions"].size(); ++i) {
        const Json& t = j["transitions"][i];
        std::string at = where + "transition " + std::to_string(i) + ": ";
        if (!t.is_object()) ctx.fail(at + "expected {\"from\": ..., \"to\": ...}");
        checkKeys(t, {"from", "to", "conditions", "exitTime"}, at);
        AnimatorTransition tr;
        // A missing source means any state, stored as -1, the same as writing Any; other names
        // must match a state of this layer.
        std::string from = t.contains("from") ? text(t, "from", at) : "Any";
        tr.from = from == "Any" ? -1 : stateIndex(l, from, at);
        tr.to = stateIndex(l, text(t, "to", at), at);
        if (t.contains("conditions")) {
          if (!t["conditions"].is_array()) ctx.fail(at + "conditions: expected a list");
          for (auto& c : t["conditions"]) tr.conditions.push_back(condition(c, at));
        }
        if (t.contains("exitTime")) {
          tr.hasExitTime = true;
          tr.exitTime = number(t, "exitTime", 1, at);
        }
        // Without this check, conditionsHold would pass on the empty list and the transition would
        // be taken as soon as it was eligible.
        if (tr.conditions.empty() && !tr.hasExitTime) ctx.fail(at + "needs conditions or an exitTime");
        l.transitions.push_back(std::move(tr));
      }
    }
    return l;
  }
};

}  // namespace

// Changes made in code to parameters or layers do not show up in the output. A controller with no
// source becomes null, which read accepts as an empty controller.
void FieldCodec<AnimatorController>::write(const AnimatorController& c, Json& out) {
  out = c.source ? *c.source : Json(nullptr);
}

void FieldCodec<AnimatorController>::read(const Json& j, AnimatorController& out, const LoadContext& ctx) {
  // Starts from an empty controller, so nothing of an earlier one remains; null then leaves it
  // with no layers.
  out = {};
  if (j.is_null()) return;
  if (!j.is_object()) ctx.fail(std::string("expected a controller object, got ") + jsonTypeName(j));
  Reader r{ctx, out};
  if (j.contains("parameters")) r.parameters(j["parameters"]);
  if (j.contains("layers")) {
    // This key check keeps the two forms apart: giving states beside layers is an error.
    r.checkKeys(j, {"parameters", "layers"}, "");
    if (!j["layers"].is_array() || j["layers"].empty()) ctx.fail("layers: expected a list of layers");
    for (size_t i = 0; i < j["layers"].size(); ++i) {
      if (!j["layers"][i].is_object()) ctx.fail("layers: each layer is an object");
      r.checkKeys(j["layers"][i], {"name", "defaultState", "ikPass", "states", "transitions"}, "layer: ");
      out.layers.push_back(r.layer(j["layers"][i], i == 0 ? "Base Layer" : "Layer " + std::to_string(i)));
    }
  } else {
    r.checkKeys(j, {"parameters", "defaultState", "ikPass", "states", "transitions"}, "");
    out.layers.push_back(r.layer(j, "Base Layer"));
  }
  // Stored last, once everything has parsed. Copies of the controller share this one read-only
  // JSON.
  out.source = std::make_shared<const Json>(j);
}

}  // namespace platform
