#include "app/transporter/scenario_hooks.h"

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace app {

using nlohmann::json;

void ScenarioHooks::installWorld(platform::World& world) { world.system<platform::Input>(); }

std::string ScenarioHooks::setConfig(platform::World&, const std::string& dottedName, const json&) {
  return "the configuration store has no field '" + dottedName + "'";
}

std::string ScenarioHooks::click(platform::World&, const std::string& pathOrCaption) {
  return "no button '" + pathOrCaption + "'";
}

std::string ScenarioHooks::input(platform::World& world, const json& step) {
  auto& input = world.system<platform::Input>();
  const std::string key = step.begin().key();
  const json& v = step.begin().value();
  if (key == "key") {
    std::string state = step.value("state", "down");
    if (state != "down" && state != "up") return "a key's state is \"down\" or \"up\"";
    if (!input.setKey(v.get<std::string>(), state == "down")) return "unknown key '" + v.get<std::string>() + "'";
    return "";
  }
  if (key == "axis") {
    for (auto& [name, value] : v.items()) input.setVirtualAxis(name, value.get<float>());
    return "";
  }
  if (key == "button") {
    for (auto& [name, value] : v.items()) input.setVirtualButton(name, value.get<bool>());
    return "";
  }
  if (key == "touch") {
    platform::TouchPhase phase;
    std::string phaseName = v.value("phase", "Began");
    if (!platform::touchPhaseFromName(phaseName.c_str(), phase)) return "unknown touch phase '" + phaseName + "'";
    auto pos = v.value("position", json::array({0, 0}));
    input.queueTouch(v.value("id", 0), phase, {pos.at(0).get<float>(), pos.at(1).get<float>()});
    return "";
  }
  return "unknown input step '" + key + "'";
}

std::string ScenarioHooks::textOf(platform::World&, const std::string& path, std::string*) {
  return "no text element '" + path + "'";
}

bool ScenarioHooks::hasEvent(platform::World&, const std::string&) { return false; }

void ScenarioHooks::placed(platform::World&, platform::GameObject&) {}

}  // namespace app
