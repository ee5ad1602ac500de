#pragma once
// A sliding door between its closed and open positions, 2 units per second either way.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class DoorOpen : public platform::Component {
 public:
  platform::Ref<platform::GameObject> startpos1, endpos1;
  double starttime = 0;
  float strtodest = 0;
  bool manage = false;
  bool manage1 = false;

  void awake() override;
  void update() override;
  void open();
  void close();

 private:
  void begin(bool opening);
};

}  // namespace game
