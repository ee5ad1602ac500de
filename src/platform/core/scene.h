#pragma once
// A loaded scene: its root objects, its name and build index.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, std::string file)
      : name_(std::move(name)), buildIndex_(buildIndex), file_(std::move(file)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& file() const { return file_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
  // An object by path from the roots ("Canvas/Dialog/Start"), including inactive ones.
  GameObject* find(std::string_view path) const;

 private:
  friend class GameObject;
  friend class World;
  friend class SceneLoader;
  std::string name_;
  int buildIndex_;
  std::string file_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Finds "a/b/c" among `roots` and their children by name.
GameObject* findByPath(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path);

}  // namespace platform
