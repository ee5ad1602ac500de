/*
 * Waits once, in a routine begun by start(), then logs the message if there is one and asks the
 * scene manager for a scene.
 */
#include "app/transporter/scene_load_timer.h"
#include "platform/core/type_registry.h"

namespace app {

void SceneLoadTimer::start() { startRoutine(Countdown(), "Countdown"); }

platform::Routine SceneLoadTimer::Countdown() {
  if (realtime) co_await platform::realtimeSeconds(delay);
  else co_await platform::seconds(delay);
  if (!message.empty()) log(message);
  auto& scenes = world().sceneManager();
  // A name wins over an index; with an empty name and a negative index no scene is loaded.
  if (!sceneName.empty()) scenes.loadScene(sceneName);
  else if (sceneIndex >= 0) scenes.loadScene(sceneIndex);
}

}  // namespace app

using app::SceneLoadTimer;
REGISTER_COMPONENT(SceneLoadTimer, platform::Component) {
  t.field("delay", &SceneLoadTimer::delay)
      .field("realtime", &SceneLoadTimer::realtime)
      .field("sceneIndex", &SceneLoadTimer::sceneIndex)
      .field("sceneName", &SceneLoadTimer::sceneName)
      .field("message", &SceneLoadTimer::message)
      .routine("Countdown", &SceneLoadTimer::Countdown);
}
