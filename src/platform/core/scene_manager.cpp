/*
 * Queues scene changes and looks scenes up in the build list. loadScene and unloadScene only
 * append requests, without checking that the scene exists, and takeRequests hands them over and
 * empties the queue.
 */
#include "platform/core/scene_manager.h"

namespace platform {

// The pointer leads into build_, so a later setBuildList makes it stale.
const BuildScene* SceneManager::byName(std::string_view name) const {
  for (auto& s : build_)
    if (s.name == name) return &s;
  return nullptr;
}

const BuildScene* SceneManager::byIndex(int index) const {
  for (auto& s : build_)
    if (s.index == index) return &s;
  return nullptr;
}

void SceneManager::loadScene(std::string_view name, LoadMode mode) {
  requests_.push_back({Request::Kind::Load, std::string(name), mode});
}

void SceneManager::loadScene(int buildIndex, LoadMode mode) {
  requests_.push_back({Request::Kind::Load, buildIndex, mode});
}

void SceneManager::unloadScene(std::string_view name) {
  requests_.push_back({Request::Kind::Unload, std::string(name), LoadMode::Single});
}

void SceneManager::unloadScene(int buildIndex) {
  requests_.push_back({Request::Kind::Unload, buildIndex, LoadMode::Single});
}

bool SceneManager::isLoadRequested(int buildIndex) const {
  for (const Request& r : requests_) {
    if (r.kind != Request::Kind::Load) continue;
    if (const int* index = std::get_if<int>(&r.scene); index && *index == buildIndex) return true;
    if (const std::string* name = std::get_if<std::string>(&r.scene)) {
      // A load requested by name is matched through the build list: loadScene("Menu") counts for
      // index 2 if "Menu" has index 2. Unlisted names are passed over.
      const BuildScene* entry = byName(*name);
      if (entry && entry->index == buildIndex) return true;
    }
  }
  return false;
}

}  // namespace platform
