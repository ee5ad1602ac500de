#include "app/transporter/scenario_runner.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_server_steps.h"
#include "platform/core/scene_error.h"
#include "platform/core/scene_loader.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace app {

using nlohmann::json;
using platform::Component;
using platform::GameObject;
using platform::ReflectNode;
using platform::World;

namespace {

std::string shortJson(const json& j) {
  std::string s = j.dump();
  return s.size() > 160 ? s.substr(0, 157) + "..." : s;
}

std::string describeValue(const json& j) { return j.is_string() ? "\"" + j.get<std::string>() + "\"" : j.dump(); }

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

// A fresh folder for the run's persistent data.
std::string makeTempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "transporter-scenario-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return {};
  return tmpl;
}

}  // namespace

std::string stepKind(const json& step) {
  static const char* modifiers[] = {"within", "equals", "value", "state", "exists"};
  std::string kind;
  if (!step.is_object()) return kind;
  for (auto& [key, value] : step.items()) {
    bool modifier = false;
    for (const char* m : modifiers) modifier = modifier || key == m;
    if (modifier) continue;
    if (!kind.empty()) return {};
    kind = key;
  }
  return kind;
}

bool jsonMatches(const json& seen, const json& expected, double tolerance) {
  if (expected.is_number() && seen.is_number())
    return std::fabs(seen.get<double>() - expected.get<double>()) <= tolerance;
  if (expected.is_array() && seen.is_array()) {
    if (expected.size() != seen.size()) return false;
    for (size_t i = 0; i < expected.size(); ++i)
      if (!jsonMatches(seen[i], expected[i], tolerance)) return false;
    return true;
  }
  if (expected.is_boolean() && seen.is_number_integer()) return seen.get<int64_t>() == (expected.get<bool>() ? 1 : 0);
  return seen == expected;
}

ScenarioRunner::ScenarioRunner(ScenarioOptions options) : options_(std::move(options)) {}
ScenarioRunner::~ScenarioRunner() = default;

ScenarioResult ScenarioRunner::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ScenarioResult r;
    r.name = path;
    r.failure = path + ": cannot read the file";
    return r;
  }
  std::ostringstream s;
  s << in.rdbuf();
  try {
    return run(platform::SceneLoader::parseJson(s.str(), path), path);
  } catch (const platform::SceneError& e) {
    ScenarioResult r;
    r.name = path;
    r.failure = e.what();
    return r;
  }
}

ScenarioResult ScenarioRunner::run(const json& scenario, const std::string& file) {
  ScenarioResult result;
  // Not scenario.value(): it raises on a document that is not an object or a name that is not
  // a text, which the checks below report as a failed setup.
  result.name = file;
  if (scenario.is_object() && scenario.contains("name") && scenario["name"].is_string()) {
    result.name = scenario["name"].get<std::string>();
  }
  auto wallStart = std::chrono::steady_clock::now();
  bool ownData = options_.dataDir.empty();
  std::string dataDir = ownData ? makeTempDir() : options_.dataDir;

  int index = -1;
  json current;
  try {
    if (!scenario.is_object()) throw Failure{"a scenario is an object with \"steps\""};
    for (auto& [key, value] : scenario.items())
      if (key != "name" && key != "setup" && key != "steps" && key != "comment")
        throw Failure{"unknown key '" + key + "'"};
    json setupJson = scenario.value("setup", json::object());
    platform::WorldOptions o;
    o.assetsDir = setupJson.contains("assets") ? setupJson["assets"].get<std::string>() : options_.assetsDir;
    serverSteps_ = std::make_unique<ScenarioServerSteps>();
    if (std::string error = serverSteps_->prepare(setupJson, file, o.assetsDir, dataDir); !error.empty())
      throw Failure{error};
    o.dataDir = dataDir;
    if (setupJson.contains("settings")) o.settings = setupJson["settings"];
    world_ = std::make_unique<World>(std::move(o));
    if (options_.trace) world_->log().addSink(std::make_unique<platform::StreamLogSink>(stderr, true));
    world_->log().capture();
    ScenarioHooks::installWorld(*world_);
    serverSteps_->attach(*world_);
    if (options_.worldReady) options_.worldReady(*world_);
    setup(setupJson, file);
    if (!scenario.contains("steps") || !scenario["steps"].is_array()) throw Failure{"\"steps\" must be a list"};
    for (auto& s : scenario["steps"]) {
      ++index;
      current = s;
      step(s);
      if (world_->quitRequested()) break;
    }
    result.passed = true;
  } catch (const Failure& f) {
    result.failedStep = index;
    result.failure = index >= 0 ? "step " + std::to_string(index) + " " + shortJson(current) + " failed: " + f.what
                                : "setup failed: " + f.what;
  } catch (const std::exception& e) {
    result.failedStep = index;
    result.failure = "step " + std::to_string(index) + " " + shortJson(current) + " failed: " + e.what();
  }
  if (world_ && options_.worldEnding) options_.worldEnding(*world_);
  if (world_) {
    result.gameSeconds = world_->time().unscaledTime();
    result.frames = world_->time().frameCount();
  }
  world_.reset();
  serverSteps_.reset();
  if (ownData && !dataDir.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

void ScenarioRunner::setup(const json& s, const std::string& file) {
  for (auto& [key, value] : s.items()) {
    if (key == "prefs") {
      for (auto& [k, v] : value.items()) {
        if (v.is_number_integer()) world_->prefs().setInt(k, v.get<int>());
        else if (v.is_number()) world_->prefs().setFloat(k, v.get<float>());
        else if (v.is_string()) world_->prefs().setString(k, v.get<std::string>());
        else throw Failure{"setup.prefs." + k + ": a preference is an integer, a number or a text"};
      }
      world_->prefs().save();
    } else if (key == "config") {
      for (auto& [k, v] : value.items()) {
        std::string error = ScenarioHooks::setConfig(*world_, k, v);
        if (!error.empty()) throw Failure{"setup.config." + k + ": " + error};
      }
    } else if (key != "settings" && key != "scene" && key != "assets" && !ScenarioServerSteps::isSetupKey(key)) {
      throw Failure{"unknown setup key '" + key + "'"};
    }
  }
  if (s.contains("scene")) {
    const json& scene = s["scene"];
    bool ok = scene.is_number_integer() ? world_->loadSceneNow(scene.get<int>())
                                        : world_->loadSceneNow(scene.get<std::string>());
    if (!ok) {
      auto& lines = world_->log().capture().lines();
      throw Failure{"cannot load the first scene" + (lines.empty() ? std::string() : ": " + lines.back())};
    }
  }
  (void)file;
}

void ScenarioRunner::advanceFrames(int64_t n) {
  for (int64_t i = 0; i < n && !world_->quitRequested(); ++i) world_->frame();
}

GameObject* ScenarioRunner::resolvePath(const std::string& path, bool required) {
  GameObject* g = nullptr;
  if (!path.empty() && path[0] == '#') {
    g = world_->findWithTag(path.substr(1));
  } else if (!path.empty() && path[0] == '@') {
    Component* c = world_->findComponentByTypeName(path.substr(1), true);
    if (!platform::TypeRegistry::instance().find(path.substr(1))) throw Failure{"unknown component type '" + path.substr(1) + "'"};
    g = c ? &c->gameObject() : nullptr;
  } else {
    g = world_->find(path, true);
  }
  if (!g && required) throw Failure{"no object '" + path + "'"};
  return g;
}

static json objectProperty(GameObject& g, const std::string& name, bool* known) {
  *known = true;
  if (name == "active" || name == "activeSelf") return g.activeSelf();
  if (name == "activeInHierarchy") return g.activeInHierarchy();
  if (name == "name") return g.name();
  if (name == "tag") return g.tag();
  if (name == "layer") return g.layer();
  if (name == "position") {
    auto p = g.transform().position();
    return {p.x, p.y, p.z};
  }
  if (name == "localPosition") {
    auto p = g.transform().localPosition();
    return {p.x, p.y, p.z};
  }
  if (name == "eulerAngles") {
    auto e = g.transform().eulerAngles();
    return {e.x, e.y, e.z};
  }
  *known = false;
  return nullptr;
}

json ScenarioRunner::readField(const std::string& type, const std::string& dotted) {
  Component* c = world_->findComponentByTypeName(type, true);
  if (!platform::TypeRegistry::instance().find(type)) throw Failure{"unknown component type '" + type + "'"};
  if (!c) throw Failure{"no component " + type + " in the loaded scenes"};
  auto parts = split(dotted, '.');
  ReflectNode node;
  node.kind = ReflectNode::Kind::Component;
  node.component = c;
  std::string walked = type;
  for (const std::string& part : parts) {
    walked += "." + part;
    switch (node.kind) {
      case ReflectNode::Kind::Component: {
        Component& comp = *node.component;
        if (part == "enabled") {
          node = ReflectNode::ofValue(comp.enabled());
          break;
        }
        const platform::FieldInfo* f = comp.typeInfo().findField(part);
        if (!f) {
          bool known = false;
          json v = objectProperty(comp.gameObject(), part, &known);
          if (!known) throw Failure{"no field '" + part + "' on " + comp.typeInfo().name};
          node = ReflectNode::ofValue(v);
          break;
        }
        node = f->node(comp);
        break;
      }
      case ReflectNode::Kind::Object: {
        bool known = false;
        json v = objectProperty(*node.object, part, &known);
        if (known) {
          node = ReflectNode::ofValue(v);
          break;
        }
        Component* sub = node.object->getComponent(part);
        if (!sub) throw Failure{walked + ": the object has no property or component '" + part + "'"};
        node = platform::componentNode(sub);
        break;
      }
      case ReflectNode::Kind::List: {
        char* end = nullptr;
        long i = std::strtol(part.c_str(), &end, 10);
        if (*end || i < 0 || static_cast<size_t>(i) >= node.items.size())
          throw Failure{walked + ": no item " + part + " in a list of " + std::to_string(node.items.size())};
        ReflectNode item = node.items[static_cast<size_t>(i)];
        node = std::move(item);
        break;
      }
      case ReflectNode::Kind::None:
        throw Failure{walked + ": the reference before it is none"};
      case ReflectNode::Kind::Value:
        throw Failure{walked + ": a plain value has no parts"};
    }
  }
  switch (node.kind) {
    case ReflectNode::Kind::Value: return node.value;
    case ReflectNode::Kind::None: return nullptr;
    case ReflectNode::Kind::Object: return node.object->path();
    case ReflectNode::Kind::Component: return node.component->gameObject().path();
    case ReflectNode::Kind::List: {
      json a = json::array();
      for (auto& it : node.items) a.push_back(it.kind == ReflectNode::Kind::Value ? it.value : json(nullptr));
      return a;
    }
  }
  return nullptr;
}

std::string ScenarioRunner::check(const json& e) {
  const std::string key = stepKind(e);
  if (key.empty()) throw Failure{"an expectation is an object with one expect_ key"};
  const json& v = e.at(key);
  auto& log = world_->log().capture();
  if (key == "expect_log") {
    return log.contains(v.get<std::string>()) ? "" : "no log line " + describeValue(v);
  }
  if (key == "expect_no_log") {
    return log.contains(v.get<std::string>()) ? "the log has " + describeValue(v) : "";
  }
  if (key == "expect_log_count") {
    int n = log.count(v.at(0).get<std::string>());
    return n == v.at(1).get<int>() ? "" : "the log has " + describeValue(v.at(0)) + " " + std::to_string(n) + " times";
  }
  if (key == "expect_pref") {
    for (auto& [k, want] : v.items()) {
      json seen;
      if (!world_->prefs().hasKey(k)) seen = nullptr;
      else if (want.is_number_integer()) seen = world_->prefs().getInt(k);
      else if (want.is_number()) seen = world_->prefs().getFloat(k);
      else seen = world_->prefs().getString(k);
      if (want.is_number() && seen.is_null()) seen = 0;
      if (!jsonMatches(seen, want, 1e-4)) return "pref \"" + k + "\" is " + describeValue(seen);
    }
    return "";
  }
  if (key == "expect_scene") {
    // Loaded, also additively; with "value": false, not loaded.
    bool loaded = false;
    std::string seen;
    for (const auto& scene : world_->loadedScenes()) {
      seen += (seen.empty() ? "'" : ", '") + scene->name() + "'";
      loaded = loaded || (v.is_number_integer() ? scene->buildIndex() == v.get<int>() : scene->name() == v.get<std::string>());
    }
    if (loaded == e.value("value", true)) return "";
    return "the loaded scenes are " + (seen.empty() ? std::string("(none)") : seen);
  }
  if (key == "expect_active") {
    GameObject* g = resolvePath(v.get<std::string>(), false);
    bool want = e.value("value", true);
    bool seen = g && g->activeInHierarchy();
    if (!g && !want) return "";
    if (!g) return "no object '" + v.get<std::string>() + "'";
    return seen == want ? "" : std::string("the object is ") + (seen ? "active" : "inactive");
  }
  if (key == "expect_field") {
    json seen = readField(v.at("type").get<std::string>(), v.at("field").get<std::string>());
    double tol = v.value("tolerance", 1e-6);
    return jsonMatches(seen, v.at("equals"), tol) ? "" : "the field is " + describeValue(seen);
  }
  if (key == "expect_text") {
    std::string seen;
    std::string error = ScenarioHooks::textOf(*world_, v.get<std::string>(), &seen);
    if (!error.empty()) return error;
    std::string want = e.at("equals").get<std::string>();
    return seen == want ? "" : "the text is \"" + seen + "\"";
  }
  if (key == "expect_event") {
    return ScenarioHooks::hasEvent(*world_, v.get<std::string>()) ? "" : "no analytics event " + describeValue(v);
  }
  if (auto seen = serverSteps_->check(*world_, key, e)) return *seen;
  throw Failure{"unknown expectation '" + key + "'"};
}

void ScenarioRunner::step(const json& s) {
  const std::string key = stepKind(s);
  if (key.empty()) throw Failure{"a step is an object with one key (and its modifiers)"};
  const json& v = s.at(key);
  if (key == "frames") {
    advanceFrames(v.get<int64_t>());
  } else if (key == "seconds") {
    world_->runSeconds(v.get<double>());
  } else if (key == "fixed_steps") {
    const double until = world_->time().fixedTime() + v.get<double>() * world_->time().fixedDeltaTime() - 1e-9;
    int guard = 0;
    while (world_->time().fixedTime() < until && ++guard < 1000000 && !world_->quitRequested()) world_->frame();
    if (guard >= 1000000) throw Failure{"fixed steps do not advance (time scale 0?)"};
  } else if (key == "load") {
    if (v.is_number_integer()) world_->sceneManager().loadScene(v.get<int>());
    else world_->sceneManager().loadScene(v.get<std::string>());
    world_->frame();
  } else if (key == "click") {
    std::string error = ScenarioHooks::click(*world_, v.get<std::string>());
    if (!error.empty()) throw Failure{error};
    world_->frame();
  } else if (key == "call") {
    std::string type = v.at("type").get<std::string>();
    Component* c = world_->findComponentByTypeName(type, true);
    if (!c) throw Failure{"no component " + type + " in the loaded scenes"};
    std::vector<json> args;
    if (v.contains("args")) args.assign(v["args"].begin(), v["args"].end());
    std::string method = v.at("method").get<std::string>();
    if (c->typeInfo().findOperation(method)) {
      world_->callOperation(*c, method, args);
    } else if (c->typeInfo().findRoutine(method)) {
      c->startRoutine(method, args);
    } else {
      throw Failure{"no operation '" + method + "' on " + type};
    }
  } else if (key == "set") {
    std::string type = v.at("type").get<std::string>();
    Component* c = world_->findComponentByTypeName(type, true);
    if (!c) throw Failure{"no component " + type + " in the loaded scenes"};
    std::string field = v.at("field").get<std::string>();
    const platform::FieldInfo* f = c->typeInfo().findField(field);
    if (!f) throw Failure{"no field '" + field + "' on " + type};
    platform::LoadContext ctx;
    ctx.world = world_.get();
    ctx.file = "scenario";
    ctx.objectPath = c->gameObject().path();
    ctx.field = type + "." + field;
    ctx.findObject = [this](std::string_view p) { return world_->find(p, true); };
    try {
      f->assign(*c, v.at("value"), ctx);
      for (auto& resolve : ctx.deferred) resolve();
    } catch (const platform::SceneError& e) {
      throw Failure{e.what()};
    }
  } else if (key == "pref") {
    for (auto& [k, val] : v.items()) {
      if (val.is_number_integer()) world_->prefs().setInt(k, val.get<int>());
      else if (val.is_number()) world_->prefs().setFloat(k, val.get<float>());
      else world_->prefs().setString(k, val.get<std::string>());
    }
  } else if (key == "key" || key == "axis" || key == "button" || key == "touch") {
    std::string error = ScenarioHooks::input(*world_, s);
    if (!error.empty()) throw Failure{error};
  } else if (key == "place") {
    GameObject* g = resolvePath(v.at("object").get<std::string>());
    if (v.contains("at")) {
      GameObject* at = resolvePath(v["at"].get<std::string>());
      g->transform().setPosition(at->transform().position());
    }
    if (v.contains("position")) {
      auto p = v["position"];
      g->transform().setPosition({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()});
    }
    if (v.contains("rotation")) {
      auto r = v["rotation"];
      g->transform().setEulerAngles({r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>()});
    }
    ScenarioHooks::placed(*world_, *g);
  } else if (key == "until") {
    double within = s.value("within", 10.0);
    const double end = world_->time().unscaledTime() + within;
    std::string seen = check(v);
    while (!seen.empty()) {
      if (world_->time().unscaledTime() >= end || world_->quitRequested())
        throw Failure{"not within " + describeValue(within) + " s: " + seen};
      world_->frame();
      seen = check(v);
    }
  } else if (key.rfind("expect_", 0) == 0) {
    std::string seen = check(s);
    if (!seen.empty()) throw Failure{seen};
  } else {
    throw Failure{"unknown step '" + key + "'"};
  }
}

}  // namespace app
