#pragma once
// The multi-storey vehicle lift: eleven stops (floors 1..10, then the ground), a floor button per
// stop that closes the lift's doors and sends it there at 2 units per second, and a return trip
// at 5 units per second.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace game {

class check : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  static constexpr int kGround = 10;

  std::vector<ObjectRef> liftpos;  // floors 1..10 at 0..9, the ground at 10
  ObjectRef startpos, endpos;
  std::vector<ObjectRef> doorcols;
  ObjectRef front_door_col, back_door_col, eleve;
  // State.
  double starttime = 0;
  float strtodest = 0;
  bool manage = false;
  bool manage1 = false;

  void awake() override;
  void update() override;
  void level1() { floorButton(0); }
  void level2() { floorButton(1); }
  void level3() { floorButton(2); }
  void level4() { floorButton(3); }
  void level5() { floorButton(4); }
  void level6() { floorButton(5); }
  void level7() { floorButton(6); }
  void level8() { floorButton(7); }
  void level9() { floorButton(8); }
  void level10() { floorButton(9); }
  void ground() { floorButton(kGround); }
  void up();
  void down();

 private:
  void floorButton(int stop);
};

}  // namespace game
