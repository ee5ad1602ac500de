#pragma once
// The build list (assets/build.json) and scene change requests, applied at the end of the frame.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct BuildScene {
  int index = 0;
  std::string name;
  std::string file;
};

enum class LoadMode { Single, Additive };

class SceneManager {
 public:
  void setBuildList(std::vector<BuildScene> scenes) { build_ = std::move(scenes); }
  const std::vector<BuildScene>& buildList() const { return build_; }
  const BuildScene* byName(std::string_view name) const;
  const BuildScene* byIndex(int index) const;

  // Requests; applied in order at the end of the frame.
  void loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  void loadScene(int buildIndex, LoadMode mode = LoadMode::Single);
  void unloadScene(std::string_view name);
  void unloadScene(int buildIndex);

  struct Request {
    enum class Kind { Load, Unload } kind;
    std::variant<int, std::string> scene;
    LoadMode mode;
  };
  // A load of that scene was asked for in this frame and not yet applied.
  bool isLoadRequested(int buildIndex) const;
  std::vector<Request> takeRequests() { return std::exchange(requests_, {}); }
  bool hasRequests() const { return !requests_.empty(); }

 private:
  std::vector<BuildScene> build_;
  std::vector<Request> requests_;
};

}  // namespace platform
