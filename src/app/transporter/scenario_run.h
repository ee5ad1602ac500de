#pragma once
// One run of a scenario as its handlers see it (see scenario_table.h): the World, the scenario's
// file and data folder, and the helpers the steps share (object paths, dotted fields, nested
// expectations and steps).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace app {

struct ScenarioOptions;

class ScenarioRun {
 public:
  ScenarioRun(const ScenarioOptions& options, std::string file, std::string dataDir);
  ~ScenarioRun();

  const ScenarioOptions& options() const { return options_; }
  // The scenario file as it was named, and its folder (for files a setup key names).
  const std::string& file() const { return file_; }
  std::string fileFolder() const;
  // A setup value given as a text, or as {"file": PATH} read from the scenario's folder; failures
  // name `where` (the setup key).
  std::string textOrFile(const nlohmann::json& entry, const std::string& where) const;
  const std::string& dataDir() const { return dataDir_; }

  // The options the World is made with; setup keys of the BeforeWorld stage change them.
  platform::WorldOptions& worldOptions() { return worldOptions_; }
  // Runs `f` as soon as the World is made (a BeforeWorld key that needs the World, e.g. to
  // attach a system to it).
  void whenWorldMade(std::function<void(platform::World&)> f) { worldMade_.push_back(std::move(f)); }
  void makeWorld();
  bool hasWorld() const { return world_ != nullptr; }
  platform::World& world() { return *world_; }
  void endWorld();

  // "Canvas/Dialog/Start", "#Tag" or "@Type"; fails the step when `required` and nothing is there.
  platform::GameObject* resolvePath(const std::string& path, bool required = true);
  // The value at a dotted path from the first component of `type` ("cars.3.active").
  nlohmann::json readField(const std::string& type, const std::string& dottedField);
  // Sets the value at a dotted path: a component's field or enabled flag, or an object's
  // active flag, name, tag, layer, position, localPosition, eulerAngles or rotation.
  void writeField(const std::string& type, const std::string& dottedField, const nlohmann::json& value);

  void runStep(const nlohmann::json& step);
  // An expectation: empty when it holds, otherwise what was seen.
  std::string check(const nlohmann::json& expectation);
  void advanceFrames(int64_t n);

  // State a handler keeps for the rest of the run (a server, a counter), made on first use;
  // it goes after the World.
  template <class T>
  T& state() {
    auto& slot = state_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  const ScenarioOptions& options_;
  std::string file_;
  std::string dataDir_;
  platform::WorldOptions worldOptions_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
  std::vector<std::function<void(platform::World&)>> worldMade_;
  std::unique_ptr<platform::World> world_;
};

}  // namespace app
