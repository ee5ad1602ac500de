#pragma once
// Where the scenario runner reaches the modules above the core: input, UI, analytics, the ad
// configuration store and physics. Each returns an error text, empty on success.
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class World;
class GameObject;
}  // namespace platform

namespace app {

struct ScenarioHooks {
  // Prepares a new World as the game's start-up does: input, UI pointer dispatch, services.
  static void installWorld(platform::World& world);
  // "ZorvikAds.RatePanelMainD": true
  static std::string setConfig(platform::World& world, const std::string& dottedName, const nlohmann::json& value);
  // A retained button by path, or an immediate-mode button by caption.
  static std::string click(platform::World& world, const std::string& pathOrCaption);
  // {"key": K, "state": ...}, {"axis": {...}}, {"button": {...}}, {"touch": {...}}
  static std::string input(platform::World& world, const nlohmann::json& step);
  static std::string textOf(platform::World& world, const std::string& path, std::string* text);
  static bool hasEvent(platform::World& world, const std::string& name);
  // An object was moved by the scenario: its physics bodies follow.
  static void placed(platform::World& world, platform::GameObject& object);
};

}  // namespace app
