#pragma once
// Starts named routines of a component once, when the scene comes up: the scene's way to run the
// routines that no game code starts (a city scene's mission intro, a level's extra camera shots).
// An unset `target` means this object; a missing component or an unknown routine is logged as a
// scene error naming the object and the field.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class RoutineStarter : public platform::Component {
 public:
  platform::Ref<platform::GameObject> target;
  std::string component;              // type name of the component on `target`
  std::vector<std::string> routines;  // started in this order

  void start() override;
};

}  // namespace game
