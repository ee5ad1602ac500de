#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A scene, prefab or binding that cannot be loaded; the message names file, object path and field.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
