#pragma once
// What a field reader needs while a scene or prefab is read: where it is (for messages), how to
// find objects by path in the scene being loaded, and references resolved once all objects exist.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class World;

struct LoadContext {
  World* world = nullptr;
  std::string file;
  std::string objectPath;
  std::string field;
  // Finds an object by path in the scene being loaded (then in the loaded scenes).
  std::function<GameObject*(std::string_view path)> findObject;
  std::vector<std::function<void()>> deferred;

  // "file: object 'a/b': field 'f': what"
  std::string where() const;
  [[noreturn]] void fail(std::string_view what) const;
  // Runs `resolve` after every object of the file exists, with this location for its errors.
  void defer(std::function<void(const LoadContext&)> resolve);
};

}  // namespace platform
