#pragma once
// Cycles the chase camera over fixed points around whichever of three buses is active.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class cameraswitching : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> buses;
  std::vector<platform::Ref<platform::GameObject>> bus1cam, bus2cam, bus3cam;
  int i = 0;

  void maincammovement();
};

}  // namespace game
