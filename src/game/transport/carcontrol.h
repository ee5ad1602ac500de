#pragma once
// Level set-up of the shared level scene (levels 1 to 5): switches vehicles, markers, maps,
// scenery and the cameras into the state of the level in "CurrentLevel" when the mission
// starts, and lifts a stuck vehicle on the reset button.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"
#include "platform/math/vector3.h"

namespace game {

class Carcontrol : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // Vehicles.
  ObjectList cars, dummycars, dummycars1;
  ObjectRef Plane, Plane1, Plane2, Trailer, Trailer1, Buslvl5;
  // Markers and maps.
  ObjectList Parkingmarkpoints;
  ObjectRef Minimap, PlaneMap, arrow;
  // Level scenery.
  ObjectRef lvl2, lvl5, level2, City2, col, dooranim, Carlifter, Carlifter2, TexMov;
  ObjectList Doors, PrisonDoor;
  // Story figures.
  ObjectRef Sol, Sol_col, Sol_dummy;
  ObjectList Prisoners1, Prisoners2, Prisoners3, Prisoners4;
  ObjectRef MainCamera;
  // Controls.
  ObjectRef resetbtn, Car_cam_switch, Plane_cam_switch, RCCCanvas, AircraftCanvas;
  // State.
  int carcount = 0;
  int dummycarscount = 0;
  int Parkingmarkpts = 0;
  std::vector<platform::Vector3> carResetPositions, carResetRotation, liftResetPositions;

  static inline platform::RunStatic<Carcontrol*> instance{nullptr};

  void awake() override;
  void start() override;
  void onDestroy() override;

  void onstartcarcontrol();
  void onupdatecarcontrol();
  void resetcar();

 private:
  // Entry `index` of `list`, none when the list is shorter.
  static platform::GameObject* at(const ObjectList& list, size_t index);
  void show(const ObjectList& list, size_t index, bool shown);
  void mapFollows(const ObjectRef& map, platform::GameObject* followed);
  void chase(platform::GameObject* vehicle, float distance, float height);
};

}  // namespace game
