#pragma once
// One World owns everything of a run: scenes, clock and time, routines, invokes, prefs, log and
// the subsystems (input, UI, physics, web, services) created on first use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world_system.h"
#include "platform/prefs/prefs.h"

namespace platform {

struct PrefabRef;
struct WorldOptions;

class World {
 public:
  World();
  // The options come from platform/core/world_options.h.
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const WorldOptions& options() const { return *options_; }
  nlohmann::json& settings();
  // The platform the game believes it runs on: "android" (default) or "desktop".
  std::string platform() const;
  std::string assetPath(std::string_view relative) const;

  Log& log() { return log_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Clock& clock() { return *clock_; }
  Prefs& prefs() { return prefs_; }
  SceneManager& sceneManager() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }

  // Subsystems, created on first use with T(World&).
  template <class T>
  T& system() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    addSystem(typeid(T), std::move(sys));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // The player loop.
  void frame();
  void runFrames(int frames);
  void runSeconds(double seconds);  // scaled-independent: frames until this much unscaled time
  // Loads a scene now (used at start-up); false and a log line when it fails.
  bool loadSceneNow(std::string_view nameOrIndex, LoadMode mode = LoadMode::Single);
  bool loadSceneNow(int buildIndex, LoadMode mode = LoadMode::Single);
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Scenes.
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return loaded_; }
  Scene* activeScene() const;
  Scene* sceneByName(std::string_view name) const;

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  GameObject& instantiate(const PrefabRef& prefab, GameObject* parent = nullptr);
  GameObject& instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);
  void destroy(GameObject& object, double delay = 0);
  void destroy(Component& component, double delay = 0);
  void dontDestroyOnLoad(GameObject& object);

  // Finding (active objects only unless said otherwise).
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // By exact name, or by path "a/b/c" from a scene root.
  GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject([&](GameObject& g) {
      if (found || (!includeInactive && !g.activeInHierarchy())) return;
      found = g.getComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject([&](GameObject& g) {
      if (!includeInactive && !g.activeInHierarchy()) return;
      for (auto* c : g.getComponents<T>()) out.push_back(c);
    });
    return out;
  }
  Component* findComponentByTypeName(std::string_view typeName, bool includeInactive = false) const;
  void forEachObject(const std::function<void(GameObject&)>& fn) const;

  // Rises whenever objects are re-parented or components are added, enabled, disabled or
  // destroyed: what is derived from the hierarchy (a collider's rigid body) is cached against it.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  // Rises whenever a component turns out not to handle a contact callback it was thought to
  // (what reaches the contact callbacks of an object is cached against both versions).
  uint64_t contactCallbacksVersion() const { return contactCallbacksVersion_; }

  // Runs an operation by name with JSON arguments; false when the type has no such operation.
  bool callOperation(Component& target, std::string_view operation);
  bool callOperation(Component& target, std::string_view operation, const std::vector<nlohmann::json>& args);

 private:
  friend class GameObject;
  friend class Component;
  struct Invoke;
  struct PendingDestroy;
  enum ListId { kUpdateList, kLateUpdateList, kFixedUpdateList, kGuiList };

  void addSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  void hierarchyChanged() { ++hierarchyVersion_; }
  void contactCallbacksChanged() { ++contactCallbacksVersion_; }
  void unlist(Component& c, ListId list, uint8_t bit);
  void addInvoke(Component& c, std::string_view operation, double delay, double rate);
  void cancelInvokes(const Component& c, std::string_view operation);  // empty: all
  bool hasInvoke(const Component& c, std::string_view operation) const;
  void readBuildList();
  // Component lifecycle, driven by GameObject.
  void componentBecameActive(Component& c);
  void componentBecameInactive(Component& c, bool objectDeactivated);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void goLive(GameObject& root, Scene& scene);
  std::unique_ptr<GameObject> buildPrefab(const PrefabRef& prefab);
  // Puts a new tree under `parent` (or at the root of the active scene) and wakes it.
  GameObject& adopt(std::unique_ptr<GameObject> tree, GameObject* parent, const Vector3* position,
                    const Quaternion* rotation);
  void runPendingStarts();
  template <class Fn>
  void dispatch(ListId list, uint8_t bit, Fn fn);
  void compactLists();
  void runInvokes();
  void applyDestroys();
  void applySceneRequests();
  bool loadScene(const BuildScene& entry, LoadMode mode);
  void unloadScene(Scene& scene);
  Scene& dontDestroyScene();

  std::unique_ptr<WorldOptions> options_;
  Log log_;
  Time time_;
  std::unique_ptr<Clock> clock_;
  Prefs prefs_;
  SceneManager scenes_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<Scene>> loaded_;  // the don't-destroy scene is not listed
  std::unique_ptr<Scene> dontDestroy_;
  Scene* activeScene_ = nullptr;
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemOrder_;
  std::vector<Component*> lists_[4];
  bool listsDirty_ = false;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Invoke> invokes_;
  std::vector<PendingDestroy> destroys_;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  uint64_t hierarchyVersion_ = 0;
  uint64_t contactCallbacksVersion_ = 0;
};

}  // namespace platform
