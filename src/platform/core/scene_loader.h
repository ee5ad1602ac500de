#pragma once
// Reads scene and prefab files (JSON) into objects. Errors throw SceneError naming file, object
// path and field; nothing of a failed file reaches the world.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class Scene;
class World;

class SceneLoader {
 public:
  explicit SceneLoader(World& world) : world_(world) {}

  // Parses `file` (relative to the assets folder or absolute) into `scene`'s roots.
  void loadScene(const std::string& file, Scene& scene);
  void loadSceneText(const std::string& text, const std::string& file, Scene& scene);
  // Builds a detached object tree from a prefab; the root is named "<name>(Clone)".
  std::unique_ptr<GameObject> instantiatePrefab(const std::string& name);

  static nlohmann::json parseJson(const std::string& text, const std::string& file);

 private:
  struct Pending;
  std::unique_ptr<GameObject> buildObject(const nlohmann::json& j, GameObject* parent, Pending& pending,
                                          const std::string& parentPath);
  const nlohmann::json& prefabJson(const std::string& name);
  World& world_;
};

}  // namespace platform
