/*
 * Runs the steps and expectations of one scenario against a world it owns. A step is looked up by
 * its main key in the scenario table, and its handler calls back into the run for the world, for
 * objects by path and for fields by dotted path. Those paths are walked part by part over
 * reflected nodes, for reading to the end and for writing up to the part before the last. Mistakes
 * in a scenario are thrown as ScenarioFailure. makeWorld must come before steps, lookups and
 * frames, since they use the world without testing for it.
 */
#include "app/transporter/scenario_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/transporter/scenario_hooks.h"
#include "app/transporter/scenario_runner.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect_node.h"
#include "platform/core/scene_error.h"
#include "platform/core/type_registry.h"

namespace app {

using nlohmann::json;
using platform::Component;
using platform::GameObject;
using platform::ReflectNode;

namespace {

// An empty text gives no parts at all, and a separator at the end adds none: "a." gives just "a".
// Two separators in a row give an empty part between them.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

json vectorJson(platform::Vector3 v) { return {v.x, v.y, v.z}; }

// What a dotted path may read at an object: its flags, names and pose.
json objectProperty(GameObject& g, const std::string& name, bool* known) {
  *known = true;
  // "active" is the object's own flag, the same one that writing "active" sets, so a value written
  // reads back even under an inactive parent.
  if (name == "active" || name == "activeSelf") return g.activeSelf();
  if (name == "activeInHierarchy") return g.activeInHierarchy();
  if (name == "name") return g.name();
  if (name == "tag") return g.tag();
  if (name == "layer") return g.layer();
  if (name == "position") return vectorJson(g.transform().position());
  if (name == "localPosition") return vectorJson(g.transform().localPosition());
  if (name == "eulerAngles" || name == "rotation") return vectorJson(g.transform().eulerAngles());
  *known = false;
  // Null alone would not tell an unknown name from a value, so the caller must look at "known".
  return nullptr;
}

platform::Vector3 vectorFrom(const json& v, const std::string& where) {
  // The whole vector is checked before a number is converted, so a bad one throws before the
  // object has moved.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw ScenarioFailure{where + ": expected [x, y, z], got " + v.dump()};
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// What a dotted path may set at an object; false when `name` is none of them.
bool setObjectProperty(platform::World& world, GameObject& g, const std::string& name, const json& v,
                       const std::string& where) {
  // Each branch calls this before its setter, so a value of the wrong type leaves the object
  // unchanged.
  auto expect = [&](bool ok, const char* what) {
    if (!ok) throw ScenarioFailure{where + ": expected " + what + ", got " + v.dump()};
  };
  if (name == "active" || name == "activeSelf") {
    expect(v.is_boolean(), "true or false");
    g.setActive(v.get<bool>());
  } else if (name == "name") {
    expect(v.is_string(), "a text");
    g.setName(v.get<std::string>());
  } else if (name == "tag") {
    expect(v.is_string(), "a text");
    g.setTag(v.get<std::string>());
  } else if (name == "layer") {
    expect(v.is_number_integer(), "an integer");
    g.setLayer(v.get<int>());
  } else if (name == "position") {
    g.transform().setPosition(vectorFrom(v, where));
    ScenarioHooks::placed(world, g);
  } else if (name == "localPosition") {
    g.transform().setLocalPosition(vectorFrom(v, where));
    ScenarioHooks::placed(world, g);
  } else if (name == "eulerAngles" || name == "rotation") {
    g.transform().setEulerAngles(vectorFrom(v, where));
    ScenarioHooks::placed(world, g);
  } else {
    // "activeInHierarchy" ends here as well: it can be read but not set, as it follows from the
    // parents. The caller words the error, because it knows whether a component or an object was
    // addressed.
    return false;
  }
  return true;
}

ReflectNode componentRoot(Component* c) {
  ReflectNode node;
  node.kind = ReflectNode::Kind::Component;
  node.component = c;
  return node;
}

// One step of a dotted path from `node` by `part`; `walked` names the path so far, for errors.
ReflectNode walkPart(const ReflectNode& node, const std::string& part, const std::string& walked) {
  switch (node.kind) {
    case ReflectNode::Kind::Component: {
      Component& comp = *node.component;
      // The lookup order is "enabled", then the registered fields, then the properties of the
      // owning object. A component's field called "name" therefore hides the object's name.
      if (part == "enabled") return ReflectNode::ofValue(comp.enabled());
      const platform::FieldInfo* f = comp.typeInfo().findField(part);
      if (f) return f->node(comp);
      bool known = false;
      json v = objectProperty(comp.gameObject(), part, &known);
      if (!known) throw ScenarioFailure{"no field '" + part + "' on " + comp.typeInfo().name};
      return ReflectNode::ofValue(v);
    }
    case ReflectNode::Kind::Object: {
      bool known = false;
      json v = objectProperty(*node.object, part, &known);
      // Properties win over components here. A part that is no property is taken as a component
      // type, so "SampleClock" after an object leads to that component and the next part reads its
      // fields.
      if (known) return ReflectNode::ofValue(v);
      Component* sub = node.object->getComponent(part);
      if (!sub) throw ScenarioFailure{walked + ": the object has no property or component '" + part + "'"};
      return componentRoot(sub);
    }
    case ReflectNode::Kind::List: {
      char* end = nullptr;
      long i = std::strtol(part.c_str(), &end, 10);
      // The index must be the whole part and lie inside the list: "3x", "-1" and "4" in a list of
      // 4 are all refused. The sign is tested before the cast, which would turn a negative number
      // into a huge one.
      if (*end || i < 0 || static_cast<size_t>(i) >= node.items.size())
        throw ScenarioFailure{walked + ": no item " + part + " in a list of " + std::to_string(node.items.size())};
      return node.items[static_cast<size_t>(i)];
    }
    // An unset reference may end a path, where readField gives null, but nothing can be read
    // through it.
    case ReflectNode::Kind::None: throw ScenarioFailure{walked + ": the reference before it is none"};
    case ReflectNode::Kind::Value: throw ScenarioFailure{walked + ": a plain value has no parts"};
  }
  return {};
}

}  // namespace

ScenarioRun::ScenarioRun(const ScenarioOptions& options, std::string file, std::string dataDir)
    : options_(options), file_(std::move(file)), dataDir_(std::move(dataDir)) {
  worldOptions_.assetsDir = options_.assetsDir;
  worldOptions_.dataDir = dataDir_;
}

// The world is released first, while the other members it was made from still exist.
ScenarioRun::~ScenarioRun() { endWorld(); }

std::string ScenarioRun::fileFolder() const { return std::filesystem::path(file_).parent_path().string(); }

std::string ScenarioRun::textOrFile(const nlohmann::json& entry, const std::string& where) const {
  if (entry.is_string()) return entry.get<std::string>();
  if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
    throw ScenarioFailure{where + ": a text or {\"file\": PATH}"};
  // The path is taken from the scenario's own folder, not the working directory; an absolute path
  // replaces the folder.
  const std::filesystem::path path = std::filesystem::path(fileFolder()) / entry["file"].get<std::string>();
  // Binary mode keeps line ends as they are in the file on all platforms.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScenarioFailure{where + ": cannot read " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ScenarioRun::makeWorld() {
  // The options are moved into the world, so changes to them count only before this call.
  world_ = std::make_unique<platform::World>(std::move(worldOptions_));
  // The callbacks run in the order they were added, before a step can see the new world.
  for (auto& f : worldMade_) f(*world_);
}

// Resetting an empty pointer does nothing, so the destructor may call this after an earlier end.
void ScenarioRun::endWorld() { world_.reset(); }

// A path takes one of three forms: "#Player" finds by tag, "@SampleClock" the object of the first
// component of that type, and anything else goes to the world's lookup by path. The result is null
// only when "required" is false.
GameObject* ScenarioRun::resolvePath(const std::string& path, bool required) {
  GameObject* g = nullptr;
  if (!path.empty() && path[0] == '#') {
    g = world_->findWithTag(path.substr(1));
  } else if (!path.empty() && path[0] == '@') {
    Component* c = world_->findComponentByTypeName(path.substr(1), true);
    // A type that is not registered throws even when the object is optional; otherwise a misspelt
    // type would pass for an absent object.
    if (!platform::TypeRegistry::instance().find(path.substr(1)))
      throw ScenarioFailure{"unknown component type '" + path.substr(1) + "'"};
    g = c ? &c->gameObject() : nullptr;
  } else {
    g = world_->find(path, true);
  }
  if (!g && required) throw ScenarioFailure{"no object '" + path + "'"};
  return g;
}

json ScenarioRun::readField(const std::string& type, const std::string& dotted) {
  Component* c = world_->findComponentByTypeName(type, true);
  if (!platform::TypeRegistry::instance().find(type)) throw ScenarioFailure{"unknown component type '" + type + "'"};
  if (!c) throw ScenarioFailure{"no component " + type + " in the loaded scenes"};
  ReflectNode node = componentRoot(c);
  std::string walked = type;
  // For type T and "cars.3.active" the walk goes from the component to its list "cars", to item 3,
  // and then to that item's active flag. "walked" grows along with it, so an error names the part
  // that failed.
  for (const std::string& part : split(dotted, '.')) {
    walked += "." + part;
    node = walkPart(node, part, walked);
  }
  // A reference reads as the path of its object, also when it points to a component, so a scenario
  // can compare it with a plain text.
  switch (node.kind) {
    case ReflectNode::Kind::Value: return node.value;
    case ReflectNode::Kind::None: return nullptr;
    case ReflectNode::Kind::Object: return node.object->path();
    case ReflectNode::Kind::Component: return node.component->gameObject().path();
    case ReflectNode::Kind::List: {
      json a = json::array();
      // Only plain values are copied. Other items become null, which keeps the length and the
      // positions right; read such an item by its index instead.
      for (auto& it : node.items) a.push_back(it.kind == ReflectNode::Kind::Value ? it.value : json(nullptr));
      return a;
    }
  }
  return nullptr;
}

void ScenarioRun::writeField(const std::string& type, const std::string& dotted, const json& value) {
  Component* c = world_->findComponentByTypeName(type, true);
  if (!c) throw ScenarioFailure{"no component " + type + " in the loaded scenes"};
  std::vector<std::string> parts = split(dotted, '.');
  // An empty field name splits into no parts, and parts.back() below needs at least one.
  if (parts.empty()) throw ScenarioFailure{"no field named to set on " + type};
  ReflectNode node = componentRoot(c);
  std::string walked = type;
  // The last part is left out, as it is set rather than read: "a.b.c" walks a and b, then sets c
  // on what it reached. With a single part the loop does not run and the target is the component
  // itself.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    walked += "." + parts[i];
    node = walkPart(node, parts[i], walked);
  }
  const std::string& last = parts.back();
  walked += "." + last;
  switch (node.kind) {
    case ReflectNode::Kind::Component: {
      Component& comp = *node.component;
      if (const platform::FieldInfo* f = comp.typeInfo().findField(last)) {
        // The assignment needs a load context, so one is filled in for this single value. The
        // file, object path and field describe the place, and findObject looks up paths in the
        // running world.
        platform::LoadContext ctx;
        ctx.world = world_.get();
        ctx.file = "scenario";
        ctx.objectPath = comp.gameObject().path();
        ctx.field = type + "." + dotted;
        ctx.findObject = [this](std::string_view p) { return world_->find(p, true); };
        try {
          f->assign(comp, value, ctx);
          // Assigning may leave work to be done afterwards. It has to run now, as the context ends
          // with this block and the next step may already use the field.
          for (auto& resolve : ctx.deferred) resolve();
        } catch (const platform::SceneError& e) {
          // The load error becomes a ScenarioFailure, the same type the other mistakes in a step
          // are reported with.
          throw ScenarioFailure{e.what()};
        }
        return;
      }
      if (last == "enabled") {
        if (!value.is_boolean()) throw ScenarioFailure{walked + ": expected true or false, got " + value.dump()};
        comp.setEnabled(value.get<bool>());
        return;
      }
      // A name the component does not have is tried on its object, so "SampleClock.active"
      // switches the whole object, just as reading that path does.
      if (!setObjectProperty(*world_, comp.gameObject(), last, value, walked))
        throw ScenarioFailure{"no field '" + last + "' on " + comp.typeInfo().name};
      return;
    }
    case ReflectNode::Kind::Object:
      if (!setObjectProperty(*world_, *node.object, last, value, walked))
        throw ScenarioFailure{walked + ": the object has no property '" + last + "' to set"};
      return;
    case ReflectNode::Kind::List:
      throw ScenarioFailure{walked + ": an item of a list is not set on its own; set the whole list"};
    case ReflectNode::Kind::None: throw ScenarioFailure{walked + ": the reference before it is none"};
    case ReflectNode::Kind::Value: throw ScenarioFailure{walked + ": a plain value has no parts"};
  }
}

void ScenarioRun::runStep(const json& s) {
  const std::string key = stepKind(s);
  if (key.empty()) throw ScenarioFailure{"a step is an object with one key (and its modifiers)"};
  const ScenarioTable& table = ScenarioTable::instance();
  // The step table is asked first, and the handler gets both the whole step, for its modifiers,
  // and the value under its key.
  if (const ScenarioStep* step = table.step(key)) {
    step->run(*this, s, s.at(key));
    return;
  }
  if (key.rfind("expect_", 0) == 0) {
    // An expectation may also stand among the steps. Its text is turned into a failure here,
    // whereas a direct call of check leaves it to the caller to decide what an unmet expectation
    // means.
    std::string seen = check(s);
    if (!seen.empty()) throw ScenarioFailure{seen};
    return;
  }
  throw ScenarioFailure{"unknown step '" + key + "'"};
}

std::string ScenarioRun::check(const json& e) {
  const std::string key = stepKind(e);
  if (key.empty()) throw ScenarioFailure{"an expectation is an object with one expect_ key"};
  const json& v = e.at(key);
  const ScenarioExpectation* expectation = ScenarioTable::instance().expectation(key);
  if (!expectation) throw ScenarioFailure{"unknown expectation '" + key + "'"};
  return expectation->check(*this, e, v);
}

void ScenarioRun::advanceFrames(int64_t n) {
  // A quit request ends the run of frames early, also one made during the last frame. With n at 0
  // or below no frame runs.
  for (int64_t i = 0; i < n && !world_->quitRequested(); ++i) world_->frame();
}

}  // namespace app
