/*
 * Turns JSON text into GameObject trees. buildObject walks the parsed entries recursively, and the
 * work left in ctx.deferred runs once the whole tree stands, when lookups by path can succeed. One
 * Pending travels through a load and carries the file, object path and field for error messages,
 * so buildObject keeps resetting them. A prefab entry starts a nested load with its own Pending,
 * finished before the outer one goes on.
 */
#include "platform/core/scene_loader.h"

#include <fstream>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/core/json_line_map.h"
#include "platform/core/scene.h"
#include "platform/core/scene_error.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

using nlohmann::json;

struct SceneLoader::Pending {
  LoadContext ctx;
};

namespace {

// Opens path but reports shown, the name the caller used. Binary mode keeps line endings as they
// are, so the parser's byte offsets fit the file.
std::string readText(const std::string& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(shown + ": cannot read the file");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

json SceneLoader::parseJson(const std::string& text, const std::string& file) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser counts bytes from 1 and the line map takes an offset from 0: byte 5 becomes
    // offset 4, and 0 stays 0.
    auto [line, col] = JsonLineMap::lineColumnAtOffset(text, e.byte > 0 ? e.byte - 1 : 0);
    std::string what = e.what();
    if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
    throw SceneError(file + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " + what);
  } catch (const json::exception& e) {
    // The reader's other refusals, e.g. a number too large for a double (1E400).
    throw SceneError(file + ": " + e.what());
  }
}

void SceneLoader::loadScene(const std::string& file, Scene& scene) {
  std::string path = file.empty() || file[0] == '/' ? file : world_.assetPath(file);
  loadSceneText(readText(path, file), file, scene);
}

void SceneLoader::loadSceneText(const std::string& text, const std::string& file, Scene& scene) {
  json doc = parseJson(text, file);
  Pending pending;
  LoadContext& ctx = pending.ctx;
  ctx.world = &world_;
  ctx.file = file;
  ctx.findObject = [&scene](std::string_view path) { return scene.find(path); };
  if (!doc.is_object()) ctx.fail("a scene file is an object with \"objects\"");
  for (auto& [key, value] : doc.items())
    if (key != "objects" && key != "name" && key != "comment") ctx.fail("unknown key '" + key + "'");
  if (!doc.contains("objects") || !doc["objects"].is_array()) ctx.fail("\"objects\" must be a list");
  for (auto& o : doc["objects"]) scene.roots_.push_back(buildObject(o, nullptr, pending, ""));
  // Runs after all roots are in the scene, so a path can lead to an object listed later in the
  // file.
  for (auto& resolve : ctx.deferred) resolve();
}

std::unique_ptr<GameObject> SceneLoader::instantiatePrefab(const std::string& name) {
  std::string file = "prefabs/" + name + ".prefab.json";
  json doc = parseJson(readText(world_.assetPath(file), file), file);
  Pending pending;
  pending.ctx.world = &world_;
  pending.ctx.file = file;
  GameObject* rootPtr = nullptr;
  // Accepts paths with or without the root's name: for a root "Enemy", "Enemy/Gun" and "Gun" both
  // look up "Gun", while "EnemyGun" is left whole because no slash follows the name. Until the
  // tree is built, rootPtr is null and lookups find nothing.
  pending.ctx.findObject = [&rootPtr](std::string_view path) -> GameObject* {
    if (!rootPtr) return nullptr;
    const std::string& rn = rootPtr->name();
    if (path == rn) return rootPtr;
    if (path.size() > rn.size() && path.substr(0, rn.size()) == rn && path[rn.size()] == '/')
      path = path.substr(rn.size() + 1);
    return rootPtr->find(path);
  };
  auto root = buildObject(doc, nullptr, pending, "");
  rootPtr = root.get();
  for (auto& resolve : pending.ctx.deferred) resolve();
  return root;
}

std::unique_ptr<GameObject> SceneLoader::buildObject(const json& j, GameObject* parent, Pending& pending,
                                                     const std::string& parentPath) {
  LoadContext& ctx = pending.ctx;
  // Drops the field left by the entry handled before, so an error about the object itself doesn't
  // name it.
  ctx.field.clear();
  if (!j.is_object()) {
    ctx.objectPath = parentPath;
    ctx.fail("an object entry must be a JSON object");
  }
  std::string name = "GameObject";
  if (j.contains("name")) {
    if (!j["name"].is_string()) ctx.fail("\"name\" must be a string");
    name = j["name"].get<std::string>();
  }
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.objectPath = path;

  std::unique_ptr<GameObject> go;
  const bool fromPrefab = j.contains("prefab");
  if (fromPrefab) {
    if (!j["prefab"].is_string()) ctx.fail("\"prefab\" must be a prefab name");
    std::string saved = ctx.file;
    try {
      go = instantiatePrefab(j["prefab"].get<std::string>());
    } catch (const SceneError& e) {
      // Fails again in the outer context, so the message covers the object using the prefab as
      // well as the error inside it.
      ctx.fail(std::string("prefab: ") + e.what());
    }
    ctx.file = saved;
    ctx.objectPath = path;
    // Renaming comes after the prefab's deferred work, which looks up paths by the root's original
    // name. Without a name here, the path takes the prefab's: under "Canvas", a root "Dialog"
    // gives "Canvas/Dialog".
    if (j.contains("name")) go->setName(name);
    else path = parentPath.empty() ? go->name() : parentPath + "/" + go->name();
  } else {
    go = std::make_unique<GameObject>(world_, name);
  }
  // Only the upward link is set here; the caller adds the object to children_ or the roots after
  // this returns.
  go->parent_ = parent;

  // Keys absent from the entry change nothing, so a prefab instance keeps the prefab's values for
  // them.
  for (auto& [key, value] : j.items()) {
    ctx.objectPath = path;
    ctx.field = key;
    if (key == "name" || key == "prefab" || key == "components" || key == "children" || key == "comment") {
      continue;
    } else if (key == "tag") {
      std::string tag;
      FieldCodec<std::string>::read(value, tag, ctx);
      go->setTag(tag);
    } else if (key == "layer") {
      int layer = 0;
      FieldCodec<int>::read(value, layer, ctx);
      if (layer < 0 || layer > 31) ctx.fail("layer must be 0..31");
      go->setLayer(layer);
    } else if (key == "active") {
      bool active = true;
      FieldCodec<bool>::read(value, active, ctx);
      go->activeSelf_ = active;
    } else if (key == "position") {
      Vector3 p;
      FieldCodec<Vector3>::read(value, p, ctx);
      go->transform().setLocalPosition(p);
    } else if (key == "rotation") {
      Quaternion q;
      FieldCodec<Quaternion>::read(value, q, ctx);
      go->transform().setLocalRotation(q);
    } else if (key == "scale") {
      Vector3 s;
      FieldCodec<Vector3>::read(value, s, ctx);
      go->transform().setLocalScale(s);
    } else {
      ctx.fail("unknown key '" + key + "'");
    }
  }
  ctx.field.clear();

  if (j.contains("components")) {
    const json& comps = j["components"];
    if (!comps.is_array()) ctx.fail("\"components\" must be a list");
    for (auto& cj : comps) {
      ctx.objectPath = path;
      ctx.field.clear();
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
        ctx.fail("a component entry needs \"type\"");
      std::string typeName = cj["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::instance().find(typeName);
      // These checks rely on ctx.fail not returning: type is dereferenced right after.
      if (!type) ctx.fail("unknown component type '" + typeName + "'");
      if (!type->create) ctx.fail("component type '" + typeName + "' is abstract");
      // On a prefab instance, an entry of a type the prefab's root already has sets fields of that
      // component (the scene's overrides); any other entry adds a component.
      Component* existing = nullptr;
      // Types are matched by address. If the root holds several components of this type, the last
      // one receives the overrides.
      if (fromPrefab)
        for (auto& held : go->components())
          if (&held->typeInfo() == type) existing = held.get();
      if (!existing) {
        auto c = type->create();
        existing = c.get();
        go->attach(std::move(c), *type);
      }
      Component& comp = *existing;
      for (auto& [key, value] : cj.items()) {
        if (key == "type" || key == "comment") continue;
        ctx.objectPath = path;
        ctx.field = typeName + "." + key;
        // Handled ahead of findField, so "enabled" sets this flag whatever fields the type has.
        if (key == "enabled") {
          bool enabled = true;
          FieldCodec<bool>::read(value, enabled, ctx);
          comp.enabled_ = enabled;
          continue;
        }
        const FieldInfo* f = type->findField(key);
        if (!f) ctx.fail("unknown field");
        f->assign(comp, value, ctx);
      }
    }
  }

  if (j.contains("children")) {
    const json& kids = j["children"];
    if (!kids.is_array()) ctx.fail("\"children\" must be a list");
    // Passes the same pending down, so deferred work of the whole tree gathers in one list. On a
    // prefab instance these children go behind the prefab's own.
    for (auto& k : kids) go->children_.push_back(buildObject(k, go.get(), pending, path));
  }
  // Building children moved the shared path, so it is set back for the caller.
  ctx.objectPath = path;
  ctx.field.clear();
  return go;
}

}  // namespace platform
