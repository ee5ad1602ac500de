#pragma once
// Loads a scene after a delay: the stand-in for screens that are still to come (consent,
// loading), and the engine sample's scene hop.
#include <string>

#include "platform/core/world.h"

namespace app {

class SceneLoadTimer : public platform::Component {
 public:
  float delay = 1;        // seconds
  bool realtime = false;  // real time instead of scaled game time
  int sceneIndex = -1;    // build index to load, or
  std::string sceneName;  // a scene name
  std::string message;    // logged when the scene is asked for (optional)

  void start() override;
  platform::Routine Countdown();
};

}  // namespace app
