/*
 * Keeps one process-wide map from behaviour names to factories, which registrars fill and scene
 * loading can query by name.
 */
#include "platform/anim/state_machine_behaviour.h"

#include <map>

namespace platform {

namespace {
// Built on first call, so a registrar running during static initialisation of another source file
// finds a ready map.
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& factories() {
  static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> m;
  return m;
}
}  // namespace

void StateBehaviourRegistry::add(std::string name, Factory factory) {
  factories()[std::move(name)] = std::move(factory);
}

bool StateBehaviourRegistry::has(std::string_view name) { return factories().find(name) != factories().end(); }

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::create(std::string_view name) {
  auto it = factories().find(name);
  return it == factories().end() ? nullptr : it->second();
}

}  // namespace platform
