/*
 * Runs the player loop and owns the scenes, objects and systems it drives. A frame advances time,
 * lets components, systems, routines and invokes run in a fixed order, and then applies the queued
 * destroys and scene requests. Objects enter through goLive(), and their components join the
 * callback lists in componentBecameActive(). They leave as null slots, which compactLists()
 * removes at the end of the frame, so a list never shifts while it is being walked. destroy() only
 * queues, whereas destroyNow() and loadSceneNow() act at once.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/prefab.h"
#include "platform/core/run_static.h"
#include "platform/core/scene_error.h"
#include "platform/core/scene_loader.h"
#include "platform/core/type_registry.h"
#include "platform/core/world_options.h"

namespace platform {

// A delayed or repeating call, timed on the scaled clock. A rate above zero repeats and any other
// runs once. Finished entries are flagged done and erased after the pass in runInvokes(), so
// indexes hold while it runs.
struct World::Invoke {
  Ref<Component> target;
  std::string operation;
  double due;
  double rate;
  bool done = false;
};

// destroy() sets exactly one of the two refs; applyDestroys() tests the object first.
struct World::PendingDestroy {
  Ref<GameObject> object;
  Ref<Component> component;
  double due;
};

static std::string prefsPath(const WorldOptions& o) {
  return o.dataDir.empty() ? std::string() : o.dataDir + "/prefs.txt";
}

World::World() : World(WorldOptions{}) {}

// The comma expression runs RunStatics::resetAll() before options_ is built. clock_ and prefs_
// read *options_ in their initializers, so options_ must stay declared ahead of them in the class.
World::World(WorldOptions options)
    : options_((RunStatics::resetAll(), std::make_unique<WorldOptions>(std::move(options)))),
      clock_(options_->realClock ? std::unique_ptr<Clock>(new RealClock)
                                 : std::unique_ptr<Clock>(new SimulatedClock(options_->frameTime))),
      prefs_(prefsPath(*options_), &log_),
      routines_(time_, log_) {
  log_.setClock(time_.frameCountPtr(), time_.timePtr());
  for (auto& l : lists_) l.reserve(1024);
  if (!options_->dataDir.empty()) {
    std::error_code ec;
    // With the error_code overload, a directory that can't be created doesn't throw out of the
    // constructor.
    std::filesystem::create_directories(options_->dataDir, ec);
  }
  if (options_->readBuildList) readBuildList();
}

World::~World() {
  // The store flushes what was written but not saved when the run ends.
  if (!options_->dataDir.empty() && prefs_.hasUnsavedChanges()) prefs_.save();
  // Objects go first (their callbacks may still reach systems), then the systems.
  routines_.stopEverything();
  routines_.collect();
  loaded_.clear();
  dontDestroy_.reset();
  // systemOrder_ holds raw pointers into systems_, so it is emptied before the owners go.
  systemOrder_.clear();
  systems_.clear();
}

std::string World::platform() const {
  if (options_->settings.contains("platform") && options_->settings["platform"].is_string())
    return options_->settings["platform"].get<std::string>();
  return "android";
}

std::string World::assetPath(std::string_view relative) const {
  return options_->assetsDir + "/" + std::string(relative);
}

void World::readBuildList() {
  std::string path = assetPath("build.json");
  std::ifstream in(path);
  // A missing build list is not an error; a malformed one is logged below.
  if (!in) return;
  std::ostringstream s;
  s << in.rdbuf();
  try {
    nlohmann::json doc = SceneLoader::parseJson(s.str(), "build.json");
    std::vector<BuildScene> list;
    // The build index is the position in the "scenes" array, from 0. An entry without a name or
    // file throws before setBuildList(), so a partial list is never installed.
    int index = 0;
    for (auto& e : doc.at("scenes"))
      list.push_back({index++, e.at("name").get<std::string>(), e.at("file").get<std::string>()});
    scenes_.setBuildList(std::move(list));
    // Settings from the file only fill gaps: a key already given in the options wins.
    if (doc.contains("settings") && doc["settings"].is_object())
      for (auto& [k, v] : doc["settings"].items())
        if (!options_->settings.contains(k)) options_->settings[k] = v;
  } catch (const std::exception& e) {
    log_.error(std::string("build.json: ") + e.what());
  }
}

void World::addSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
  WorldSystem* raw = system.get();
  systems_[type] = std::move(system);
  // upper_bound places a system after those of equal priority, so equals run in the order they
  // were added. With priorities 10, 20, 20, a new 10 lands at index 1 and a new 20 at index 3.
  auto at = std::upper_bound(systemOrder_.begin(), systemOrder_.end(), raw,
                             [](WorldSystem* a, WorldSystem* b) { return a->priority() < b->priority(); });
  systemOrder_.insert(at, raw);
}

// ---- the player loop ----

template <class Fn>
void World::dispatch(ListId list, uint8_t bit, Fn fn) {
  auto& l = lists_[list];
  // The count is taken once, so a component that joins during the pass waits for the next one.
  // Indexing stays valid if push_back moves the storage, and slots blanked meanwhile read as null.
  const size_t n = l.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = l[i];
    if (c && c->started_ && (c->callbacks_ & bit)) fn(*c);
  }
}

void World::frame() {
  inFrame_ = true;
  const double dt = clock_->frameDelta();
  time_.frameCount_ += 1;
  time_.unscaledDeltaTime_ = dt;
  time_.unscaledTime_ += dt;
  // Only the scaled clock is clamped. With a frame of 0.5 s, a maximum of 0.1 and a scale of 2,
  // deltaTime_ is 0.2 while unscaledTime_ moves by 0.5.
  time_.deltaTime_ = std::min(dt, time_.maximumDeltaTime_) * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  // 1. input
  for (auto* s : systemOrder_) s->beginFrame();
  // Starts run ahead of the fixed steps because dispatch() skips components that haven't started.
  // They run again before update, since a fixed step may enable more.
  runPendingStarts();

  // 2. fixed steps
  time_.fixedAccumulator_ += time_.deltaTime_;
  const double fixedDt = time_.fixedDeltaTime_;
  // The remainder carries over to the next frame: with 0.05 accumulated and a step of 0.02, two
  // steps run and 0.01 stays. The 1e-9 lets a sum that rounding left just short still count as a
  // full step. A step of zero would loop forever, so it runs none.
  while (fixedDt > 0 && time_.fixedAccumulator_ >= fixedDt - 1e-9) {
    time_.fixedAccumulator_ -= fixedDt;
    time_.fixedTime_ += fixedDt;
    time_.inFixedStep_ = true;
    dispatch(kFixedUpdateList, Component::kFixedUpdate, [](Component& c) { c.fixedUpdate(); });
    for (auto* s : systemOrder_) s->fixedStep(fixedDt);
    routines_.resumeFixed();
    time_.inFixedStep_ = false;
  }

  // 3. update
  runPendingStarts();
  dispatch(kUpdateList, Component::kUpdate, [](Component& c) { c.update(); });
  // 4. routines (web results arrive first)
  for (auto* s : systemOrder_) s->afterUpdate();
  routines_.resumeFrame();
  // 5. invokes
  runInvokes();
  // 6. late update
  dispatch(kLateUpdateList, Component::kLateUpdate, [](Component& c) { c.lateUpdate(); });
  // 7. GUI and rendering
  for (auto* s : systemOrder_) s->beforeGui();
  dispatch(kGuiList, Component::kGui, [](Component& c) { c.onGUI(); });
  for (auto* s : systemOrder_) s->afterGui();
  // 8. end of frame
  routines_.resumeEndOfFrame();
  // 9. destroys and scene changes
  applyDestroys();
  // Comes before compactLists(), so slots blanked by an unload are squeezed out in the same frame.
  applySceneRequests();
  compactLists();
  routines_.collect();
  for (auto* s : systemOrder_) s->endFrame();
  inFrame_ = false;
}

void World::runFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) frame();
}

void World::runSeconds(double seconds) {
  // Measured in unscaled time, so a time scale of zero can't stall the loop. Whole frames are run,
  // and the 1e-9 keeps rounding from adding one: 1 second at 0.25 per frame is 4 frames.
  const double end = time_.unscaledTime_ + seconds - 1e-9;
  while (time_.unscaledTime_ < end && !quitRequested_) frame();
}

void World::runPendingStarts() {
  // Start() may enable further components: they start in this pass too.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    // An entry can be out of date: the component may be gone, queued twice, or disabled since. A
    // disabled one is dropped here, and componentBecameActive() queues it again when it is next
    // enabled.
    if (!c || c->started_ || !c->active_) continue;
    // Set before the call, so a start() that switches its own component off and on doesn't queue a
    // second start.
    c->started_ = true;
    c->start();
  }
  pendingStart_.clear();
}

// Closes the gaps in order and rewrites each moved component's index: A, null, B becomes A, B, and
// B's index goes from 2 to 1. Must not run inside dispatch(), because entries shift under its
// loop.
void World::compactLists() {
  if (!listsDirty_) return;
  for (int li = 0; li < 4; ++li) {
    auto& l = lists_[li];
    size_t w = 0;
    for (size_t r = 0; r < l.size(); ++r) {
      if (!l[r]) continue;
      l[r]->listIndex_[li] = static_cast<int32_t>(w);
      l[w++] = l[r];
    }
    l.resize(w);
  }
  listsDirty_ = false;
}

// Clearing the bit keeps componentBecameActive() from listing the component for this callback
// again. The slot is blanked, not erased, so the other components' indexes stay right.
void World::unlist(Component& c, ListId list, uint8_t bit) {
  c.callbacks_ &= static_cast<uint16_t>(~bit);
  int32_t& idx = c.listIndex_[list];
  if (idx >= 0) {
    lists_[list][static_cast<size_t>(idx)] = nullptr;
    idx = -1;
    listsDirty_ = true;
  }
}

// ---- component lifecycle ----

void World::componentBecameActive(Component& c) {
  GameObject& g = *c.owner_;
  // awake() runs once, and also for a disabled component on an active object, because enabled_ is
  // tested only afterwards.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    // awake() may destroy the component or deactivate its object, in which case nothing more may
    // be enabled.
    if (c.destroyed() || !g.activeInHierarchy_ || g.pendingDestroy_) return;
  }
  // The active_ test also covers an awake() that already led to activation through a nested call.
  if (!c.enabled_ || c.active_) return;
  c.active_ = true;
  static constexpr uint8_t bits[4] = {Component::kUpdate, Component::kLateUpdate, Component::kFixedUpdate,
                                      Component::kGui};
  for (int li = 0; li < 4; ++li) {
    if (!(c.callbacks_ & bits[li]) || c.listIndex_[li] >= 0) continue;
    c.listIndex_[li] = static_cast<int32_t>(lists_[li].size());
    lists_[li].push_back(&c);
  }
  c.onEnable();
  // started_ outlives a disable, so enabling again doesn't repeat start(). If onEnable() turned
  // the component off, runPendingStarts() drops the entry.
  if (!c.started_) pendingStart_.emplace_back(&c);
}

void World::componentBecameInactive(Component& c, bool objectDeactivated) {
  if (c.active_) {
    c.active_ = false;
    for (int li = 0; li < 4; ++li) {
      int32_t& idx = c.listIndex_[li];
      if (idx >= 0) {
        lists_[li][static_cast<size_t>(idx)] = nullptr;
        idx = -1;
        listsDirty_ = true;
      }
    }
    c.onDisable();
  }
  // Disabling just the component leaves its routines running; they stop when the object is
  // deactivated or something is destroyed.
  if (objectDeactivated) routines_.stopAll(&c);
}

void World::goLive(GameObject& root, Scene& scene) {
  hierarchyChanged();
  root.setLiveRecursive(&scene);
  // Cleared first so that refreshActive() begins from the inactive state. A root has no parent to
  // ask and passes true.
  root.activeInHierarchy_ = false;
  root.refreshActive(root.parent_ ? root.parent_->activeInHierarchy_ : true);
}

// ---- objects ----

Scene& World::dontDestroyScene() {
  // Made on first use and kept outside loaded_, so a Single load, which empties loaded_, doesn't
  // touch its objects.
  if (!dontDestroy_) dontDestroy_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, "");
  return *dontDestroy_;
}

GameObject& World::createObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *go;
  // Under a parent that isn't live yet the child is only attached; it goes live later, when
  // goLive() is called on the root of the tree.
  if (parent) {
    go->parent_ = parent;
    parent->children_.push_back(std::move(go));
    if (parent->live_) goLive(ref, *parent->scene_);
    return ref;
  }
  return adopt(std::move(go), nullptr, nullptr, nullptr);
}

// A prefab that fails to load is logged and replaced by an empty object of the same name, so
// instantiate() still has something to return. Either way the name gets the suffix: Coin becomes
// Coin(Clone).
std::unique_ptr<GameObject> World::buildPrefab(const PrefabRef& prefab) {
  std::unique_ptr<GameObject> tree;
  try {
    tree = SceneLoader(*this).instantiatePrefab(prefab.name);
  } catch (const SceneError& e) {
    log_.error(e.what());
    tree = std::make_unique<GameObject>(*this, prefab.name);
  }
  tree->setName(tree->name() + "(Clone)");
  return tree;
}

GameObject& World::adopt(std::unique_ptr<GameObject> tree, GameObject* parent, const Vector3* position,
                         const Quaternion* rotation) {
  GameObject& ref = *tree;
  // An object without a parent needs a scene to own it, so an untitled one is made if none is
  // active.
  if (!parent && !activeScene_) {
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1, ""));
    activeScene_ = loaded_.back().get();
  }
  Scene* scene = parent ? parent->scene_ : activeScene_;
  tree->parent_ = parent;
  if (parent) parent->children_.push_back(std::move(tree));
  else scene->roots_.push_back(std::move(tree));
  // Placed before it becomes active, so awake() sees its pose.
  if (position) ref.transform().setPosition(*position);
  if (rotation) ref.transform().setRotation(*rotation);
  goLive(ref, *scene);
  return ref;
}

GameObject& World::instantiate(const PrefabRef& prefab, GameObject* parent) {
  return adopt(buildPrefab(prefab), parent, nullptr, nullptr);
}

GameObject& World::instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, GameObject* parent) {
  return adopt(buildPrefab(prefab), parent, &position, &rotation);
}

// Even with no delay the object lives until applyDestroys() at the end of the frame. The delay
// counts scaled time, so it stands still while the time scale is zero.
void World::destroy(GameObject& object, double delay) {
  destroys_.push_back({Ref<GameObject>(&object), nullptr, time_.time() + delay});
}

void World::destroy(Component& component, double delay) {
  destroys_.push_back({nullptr, Ref<Component>(&component), time_.time() + delay});
}

void World::applyDestroys() {
  if (destroys_.empty()) return;
  const double now = time_.time();
  std::vector<PendingDestroy> due;
  // Entries not yet due move to the front and both groups keep their order: at time 5, dues of 5,
  // 7, 4 leave 7 queued and run 5, then 4. The due ones get their own vector because onDestroy()
  // may call destroy() and grow destroys_.
  auto it = std::stable_partition(destroys_.begin(), destroys_.end(),
                                  [now](const PendingDestroy& d) { return d.due > now + 1e-9; });
  due.assign(std::make_move_iterator(it), std::make_move_iterator(destroys_.end()));
  destroys_.erase(it, destroys_.end());
  for (auto& d : due) {
    if (GameObject* g = d.object.get()) destroyNow(*g);
    else if (Component* c = d.component.get()) destroyNow(*c);
  }
}

// Only collects the components, an object's own before its children's; destroyNow() does the
// disabling.
static void disableTree(World& world, GameObject& g, std::vector<Component*>& out) {
  g.transform();  // keep order: parents before children
  for (auto& c : g.components()) out.push_back(c.get());
  for (auto& ch : g.children()) disableTree(world, *ch, out);
}

// Works in passes over the whole tree: all components are disabled, then onDestroy() runs, then
// they are marked destroyed. An onDestroy() can therefore still reach the rest of the tree before
// this call marks it.
void World::destroyNow(GameObject& object) {
  if (object.destroyed()) return;
  hierarchyChanged();
  // Makes componentBecameActive() back out if an awake() in progress led here.
  object.pendingDestroy_ = true;
  std::vector<Component*> comps;
  disableTree(*this, object, comps);
  for (Component* c : comps) componentBecameInactive(*c, true);
  // A component whose awake() never ran gets no onDestroy().
  for (Component* c : comps)
    if (c->awoken_) c->onDestroy();
  for (Component* c : comps) {
    // Stopped a second time, because onDisable() or onDestroy() may have started new routines.
    routines_.stopAll(c);
    c->markDestroyed();
  }
  std::vector<GameObject*> objects;
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.markDestroyed();
    for (auto& ch : g.children()) mark(*ch);
  };
  mark(object);
  routines_.collect();
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &object; });
    if (it == v.end()) return false;
    // Ownership moves to a local before the erase, so the tree is freed only once the vector is
    // consistent again.
    auto owned = std::move(*it);
    v.erase(it);
    return true;
  };
  if (object.parent_) take(object.parent_->children_);
  else if (object.scene_) take(object.scene_->roots_);
}

// The same order as for an object, applied to one component, which then leaves its owner's list.
void World::destroyNow(Component& component) {
  if (component.destroyed()) return;
  hierarchyChanged();
  componentBecameInactive(component, true);
  if (component.awoken_) component.onDestroy();
  routines_.stopAll(&component);
  component.markDestroyed();
  routines_.collect();
  auto& v = component.owner_->components_;
  auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &component; });
  if (it != v.end()) {
    auto owned = std::move(*it);
    v.erase(it);
  }
}

// A scene owns only roots, so the whole tree above the object moves with it. The objects keep
// their addresses, since just the owning pointer changes hands.
void World::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  Scene& target = dontDestroyScene();
  if (root->scene_ == &target || !root->scene_) return;
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == root; });
  if (it == from.end()) return;
  auto owned = std::move(*it);
  from.erase(it);
  target.roots_.push_back(std::move(owned));
  root->setLiveRecursive(&target);
}

// ---- scenes ----

Scene* World::activeScene() const { return activeScene_; }

Scene* World::sceneByName(std::string_view name) const {
  for (auto& s : loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// The new scene is read in full before the old ones are unloaded, so a file that fails to load
// leaves the running scenes as they were. It joins loaded_ before its roots go live, so an awake()
// can already find it by name.
bool World::loadScene(const BuildScene& entry, LoadMode mode) {
  auto scene = std::make_unique<Scene>(entry.name, entry.index, entry.file);
  try {
    SceneLoader(*this).loadScene(entry.file, *scene);
  } catch (const SceneError& e) {
    log_.error(e.what());
    return false;
  }
  if (mode == LoadMode::Single) {
    while (!loaded_.empty()) unloadScene(*loaded_.back());
  }
  Scene& ref = *scene;
  loaded_.push_back(std::move(scene));
  if (mode == LoadMode::Single || !activeScene_) activeScene_ = &ref;
  // Roots may be added while others wake: index loop over a snapshot count.
  const size_t n = ref.roots_.size();
  for (size_t i = 0; i < n && i < ref.roots_.size(); ++i) goLive(*ref.roots_[i], ref);
  return true;
}

void World::unloadScene(Scene& scene) {
  // Copied first, because destroyNow() erases from scene.roots_ during the loop.
  std::vector<GameObject*> roots;
  for (auto& r : scene.roots_) roots.push_back(r.get());
  for (GameObject* r : roots) destroyNow(*r);
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.get() == &scene; });
  if (it != loaded_.end()) loaded_.erase(it);
  // Falls back to the scene loaded longest ago, or to none.
  if (activeScene_ == &scene) activeScene_ = loaded_.empty() ? nullptr : loaded_.front().get();
  for (auto* s : systemOrder_) s->sceneUnloaded();
}

static std::string describe(const std::variant<int, std::string>& s) {
  return std::holds_alternative<int>(s) ? "build index " + std::to_string(std::get<int>(s))
                                        : "'" + std::get<std::string>(s) + "'";
}

void World::applySceneRequests() {
  // An awake() in a newly loaded scene may request another load, which is then handled in this
  // same frame.
  while (scenes_.hasRequests()) {
    for (auto& r : scenes_.takeRequests()) {
      const BuildScene* entry = std::holds_alternative<int>(r.scene) ? scenes_.byIndex(std::get<int>(r.scene))
                                                                     : scenes_.byName(std::get<std::string>(r.scene));
      if (r.kind == SceneManager::Request::Kind::Load) {
        if (!entry) {
          log_.error("Scene " + describe(r.scene) + " is not in the build list");
          continue;
        }
        loadScene(*entry, r.mode);
      } else {
        Scene* target = nullptr;
        // There is no early exit, so with two copies of a scene loaded, the later one is unloaded.
        // A scene that isn't loaded is ignored without a log entry.
        for (auto& s : loaded_)
          if (std::holds_alternative<int>(r.scene) ? s->buildIndex() == std::get<int>(r.scene)
                                                   : s->name() == std::get<std::string>(r.scene))
            target = s.get();
        if (target) unloadScene(*target);
      }
    }
  }
}

bool World::loadSceneNow(std::string_view nameOrIndex, LoadMode mode) {
  const BuildScene* entry = scenes_.byName(nameOrIndex);
  int index = -1;
  // The name is tried first, so a scene called "3" wins over build index 3. The whole text must be
  // a number: "12" gives 12, while "2b" stops at the b and is refused.
  if (!entry && std::from_chars(nameOrIndex.data(), nameOrIndex.data() + nameOrIndex.size(), index).ptr ==
                    nameOrIndex.data() + nameOrIndex.size())
    entry = scenes_.byIndex(index);  // a build index given as text; out of range reads as none
  if (!entry) {
    log_.error("Scene '" + std::string(nameOrIndex) + "' is not in the build list");
    return false;
  }
  return loadScene(*entry, mode);
}

bool World::loadSceneNow(int buildIndex, LoadMode mode) {
  const BuildScene* entry = scenes_.byIndex(buildIndex);
  if (!entry) {
    log_.error("Scene build index " + std::to_string(buildIndex) + " is not in the build list");
    return false;
  }
  return loadScene(*entry, mode);
}

// ---- finding ----

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
  // Visits a parent before its children, scenes in load order and the kept-alive scene last;
  // find() and findWithTag() return the first match in this order. Sizes are read again at each
  // step, so fn may add children.
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    if (g.destroyed()) return;
    fn(g);
    for (size_t i = 0; i < g.children().size(); ++i) walk(*g.children()[i]);
  };
  for (auto& s : loaded_)
    for (size_t i = 0; i < s->roots_.size(); ++i) walk(*s->roots_[i]);
  if (dontDestroy_)
    for (size_t i = 0; i < dontDestroy_->roots_.size(); ++i) walk(*dontDestroy_->roots_[i]);
}

GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject([&](GameObject& g) {
    if (!found && g.activeInHierarchy() && g.compareTag(tag)) found = &g;
  });
  return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachObject([&](GameObject& g) {
    if (g.activeInHierarchy() && g.compareTag(tag)) out.push_back(&g);
  });
  return out;
}

GameObject* World::find(std::string_view nameOrPath, bool includeInactive) const {
  // A slash selects the path search, with a leading one dropped: "/Canvas/Title" is looked up as
  // "Canvas/Title". An inactive match doesn't end the search; the next scene is asked.
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view p = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
    auto ok = [&](GameObject* g) { return g && (includeInactive || g->activeInHierarchy()); };
    for (auto& s : loaded_)
      if (GameObject* g = s->find(p); ok(g)) return g;
    if (dontDestroy_)
      if (GameObject* g = dontDestroy_->find(p); ok(g)) return g;
    return nullptr;
  }
  GameObject* found = nullptr;
  forEachObject([&](GameObject& g) {
    if (!found && g.name() == nameOrPath && (includeInactive || g.activeInHierarchy())) found = &g;
  });
  return found;
}

Component* World::findComponentByTypeName(std::string_view typeName, bool includeInactive) const {
  const TypeInfo* type = TypeRegistry::instance().find(typeName);
  if (!type) return nullptr;
  Component* found = nullptr;
  forEachObject([&](GameObject& g) {
    if (found || (!includeInactive && !g.activeInHierarchy())) return;
    found = g.getComponent(*type);
  });
  return found;
}

nlohmann::json& World::settings() { return options_->settings; }

bool World::callOperation(Component& target, std::string_view operation) {
  return callOperation(target, operation, {});
}

// An unknown name is logged and gives false. Base types' operations are found too, and an argument
// of the wrong JSON type can throw out of the call.
bool World::callOperation(Component& target, std::string_view operation, const std::vector<nlohmann::json>& args) {
  const OperationInfo* op = target.typeInfo().findOperation(operation);
  if (!op) {
    log_.error("No operation '" + std::string(operation) + "' on " + target.typeInfo().name);
    return false;
  }
  op->call(target, args, *this);
  return true;
}

// ---- invokes ----

void World::addInvoke(Component& c, std::string_view operation, double delay, double rate) {
  invokes_.push_back({Ref<Component>(&c), std::string(operation), time_.time() + delay, rate});
}

// Only flags the entries, since an operation run by runInvokes() may cancel while that loop is
// active. An empty name cancels everything for the component.
void World::cancelInvokes(const Component& c, std::string_view operation) {
  for (auto& i : invokes_)
    if (i.target.get() == &c && (operation.empty() || i.operation == operation)) i.done = true;
}

bool World::hasInvoke(const Component& c, std::string_view operation) const {
  for (auto& i : invokes_)
    if (!i.done && i.target.get() == &c && (operation.empty() || i.operation == operation)) return true;
  return false;
}

void World::runInvokes() {
  if (invokes_.empty()) return;
  const double now = time_.time();
  // Invokes added by an operation during this pass wait for the next frame, even with no delay.
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].done) continue;
    Component* c = invokes_[i].target.get();
    if (!c) {
      invokes_[i].done = true;
      continue;
    }
    if (invokes_[i].due > now + 1e-9) continue;
    std::string op = invokes_[i].operation;
    // Rescheduled before the call, so an operation that cancels itself stays cancelled. The rate
    // is added to the due time, not to now, which keeps the rhythm: due at 1.0 with rate 0.5 and
    // now 1.7, it runs once, moves to 1.5 and runs again next frame.
    if (invokes_[i].rate > 0) invokes_[i].due += invokes_[i].rate;
    else invokes_[i].done = true;
    callOperation(*c, op);  // may add invokes: no references into the vector past here
  }
  std::erase_if(invokes_, [](const Invoke& i) { return i.done; });
}

}  // namespace platform
