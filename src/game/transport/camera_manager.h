#pragma once
// Cycles a list of camera objects: one active at a time.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class CameraManager : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> camArray;
  int camcount = 0;

  void start() override;
  void ChangeCam();
};

}  // namespace game
