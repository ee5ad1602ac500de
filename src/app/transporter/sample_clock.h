#pragma once
// The engine sample's clock: a routine waiting scaled seconds, one waiting real seconds while the
// game is paused, an invoke, and scene hops by name and by build index. Its lines go to the log.
#include <string>

#include "platform/core/world.h"

namespace app {

class SampleClock : public platform::Component {
 public:
  int presses = 0;
  int invoked = 0;

  void Press();  // a button's handler
  void LoadByName(std::string name);
  void LoadByIndex(int index);
  void WaitScaled();              // starts ScaledWait
  void WaitWhilePaused();         // time scale 0, then RealtimeWait
  void InvokeLater(float delay);  // "Invoked" after the delay
  void Invoked();

  platform::Routine ScaledWait();
  platform::Routine RealtimeWait();
};

}  // namespace app
