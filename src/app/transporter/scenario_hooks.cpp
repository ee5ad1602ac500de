/*
 * Turns requests written in scenario terms into calls on the world's input, UI and service systems
 * and on the ad configuration store. The calls that can fail answer with a text, empty on success,
 * so the scenario code needs none of those systems' own result types. The input and click calls
 * only hand over the action and run no frame; the caller must advance the world before it looks
 * for effects.
 */
#include "app/transporter/scenario_hooks.h"

#include "ads/config/config_store_json.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"

namespace app {

using nlohmann::json;

// The returned references are not needed: asking for a system is what sets it up in the world, in
// this order.
void ScenarioHooks::installWorld(platform::World& world) {
  world.system<platform::Input>();
  world.system<platform::Ui>();
  world.system<platform::Services>();
}

std::string ScenarioHooks::setConfig(platform::World&, const std::string& dottedName, const json& value) {
  // The store answers with an optional error; none becomes the empty text that means success.
  return MxtAdSdk::ConfigStoreJson::set(dottedName, value).value_or("");
}

std::string ScenarioHooks::click(platform::World& world, const std::string& pathOrCaption) {
  platform::ClickResult r = world.system<platform::Ui>().press(pathOrCaption);
  // A queued caption counts as success as well, so an empty result does not prove that the button
  // has already acted.
  if (r == platform::ClickResult::Clicked || r == platform::ClickResult::CaptionQueued) return "";
  return "cannot click '" + pathOrCaption + "': " + platform::describe(r);
}

std::string ScenarioHooks::input(platform::World& world, const json& step) {
  auto& input = world.system<platform::Input>();
  const std::string key = stepKind(step);
  const json& v = step.at(key);
  if (key == "key") {
    std::string state = step.value("state", "down");
    // A key step without a state is a press; the release needs a step with "up".
    if (state != "down" && state != "up") return "a key's state is \"down\" or \"up\"";
    if (!input.setKey(v.get<std::string>(), state == "down")) return "unknown key '" + v.get<std::string>() + "'";
    return "";
  }
  if (key == "axis") {
    // One step can set several axes at once, each by its own name.
    for (auto& [name, value] : v.items()) input.setVirtualAxis(name, value.get<float>());
    return "";
  }
  if (key == "button") {
    for (auto& [name, value] : v.items()) input.setVirtualButton(name, value.get<bool>());
    return "";
  }
  if (key == "touch") {
    platform::TouchPhase phase;
    // The defaults make {"touch": {}} a touch with id 0 that begins at (0, 0).
    std::string phaseName = v.value("phase", "Began");
    // phase has no value until the name is recognised, so an unknown name must return before the
    // touch is queued.
    if (!platform::touchPhaseFromName(phaseName.c_str(), phase)) return "unknown touch phase '" + phaseName + "'";
    auto pos = v.value("position", json::array({0, 0}));
    input.queueTouch(v.value("id", 0), phase, {pos.at(0).get<float>(), pos.at(1).get<float>()});
    return "";
  }
  return "unknown input step '" + key + "'";
}

std::string ScenarioHooks::textOf(platform::World& world, const std::string& path, std::string* text) {
  // The caller's text is written only when an element was found, and is left as it was otherwise.
  std::optional<std::string> shown = world.system<platform::Ui>().shownText(path);
  if (!shown) return "no text element '" + path + "'";
  *text = *shown;
  return "";
}

bool ScenarioHooks::hasEvent(platform::World& world, const std::string& name) {
  return world.system<platform::Services>().analytics().hasEvent(name);
}

void ScenarioHooks::placed(platform::World&, platform::GameObject&) {}

}  // namespace app
