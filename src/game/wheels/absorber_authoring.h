/*
 * Collects followers in hierarchy order, adding the component where it is lacking, and then pairs
 * them with parameters by index.
 */
#pragma once
// Shared by the vehicles' authoring operations: followers collected by name, parameters copied
// into them by index.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/game_object.h"

namespace game {

template <class A>
void collectAbsorbers(platform::GameObject& root, std::string_view marker, std::vector<platform::Ref<A>>& out) {
  out.clear();
  std::vector<platform::GameObject*> stack{&root};
  while (!stack.empty()) {
    platform::GameObject* g = stack.back();
    stack.pop_back();
    const std::string& n = g->name();
    if (g != &root && n.find(marker) != std::string::npos && n.find("Joint") == std::string::npos) {
      A* a = g->getComponent<A>();
      out.push_back(a ? a : &g->addComponent<A>());
    }
    // Pushed in reverse so that the first child is popped first; the order decides which
    // parameters each follower gets.
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) stack.push_back(it->get());
  }
}

template <class A, class P>
void updateAbsorbers(std::vector<platform::Ref<A>>& absorbers, std::vector<P>& parameters) {
  parameters.resize(absorbers.size());
  for (size_t i = 0; i < absorbers.size(); ++i) {
    if (!absorbers[i]) continue;
    A& a = *absorbers[i];
    parameters[i].name = a.name();
    // Compared with the last values copied, not the live ones, so a follower's own edits last
    // until its entry changes.
    if (!(parameters[i] == a.oldParameters)) {
      a.parameters = parameters[i];
      a.oldParameters = parameters[i];
    }
  }
}

}  // namespace game
