/*
 * Resolves slash-separated paths depth first, and destroys scenes where GameObject is a complete
 * type, as unique_ptr needs.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"

namespace platform {

Scene::~Scene() = default;

GameObject* Scene::find(std::string_view path) const { return findByPath(roots_, path); }

GameObject* findByPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
  if (path.empty()) return nullptr;
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (auto& g : roots) {
    if (g->destroyed() || g->name() != head) continue;
    if (slash == std::string_view::npos) return g.get();
    // If this branch lacks the rest, same-named siblings are still tried: "A/B" can find B under a
    // second "A".
    if (GameObject* found = findByPath(g->children(), path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace platform
