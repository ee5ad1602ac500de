/*
 * Puts the shared scene into the state of one level. onstartcarcontrol selects the road camera,
 * and onupdatecarcontrol reads "CurrentLevel" and switches that level's objects. The two are meant
 * to run in that order, because level 3 turns off the ChaseCamera that the first one turns on.
 * Each case sets only the objects it names, so everything else keeps the state it had in the
 * scene. Unset references and short lists are passed over by the helpers.
 */
#include "game/transport/carcontrol.h"

#include <string>

#include "game/common/scene_contract.h"
#include "game/common/scene_objects.h"
#include "game/transport/smooth_follow.h"
#include "platform/core/camera.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/packages/chase_camera.h"
#include "platform/packages/flight_view_switcher.h"
#include "platform/packages/minimap_controller.h"

namespace game {

using platform::GameObject;

void Carcontrol::awake() {
  // The level table reaches further entries only in the scene of levels 1 to 5, and each of
  // them is skipped when unset; the starting vehicle is what every scene needs.
  SceneContract contract(*this);
  // A negative carcount becomes a huge size_t in the cast, fails the bound in at() and so breaks
  // the requirement just like an unset entry.
  contract.require("cars[" + std::to_string(carcount) + "]", at(cars, static_cast<size_t>(carcount)) != nullptr);
  if (!getComponent<platform::ChaseCamera>()) contract.require("a ChaseCamera on its object", false);
  if (!getComponent<SmoothFollow>()) contract.require("a SmoothFollow on its object", false);
}

void Carcontrol::start() {
  instance = this;
  setShown(AircraftCanvas, false);
}

void Carcontrol::onDestroy() {
  // Cleared only while it still points here, so destroying an old object does not erase a newer
  // one that has already registered itself in start.
  if (*instance == this) instance = nullptr;
}

// A null result means either an index past the end or an unset entry; callers treat both as "not
// there".
GameObject* Carcontrol::at(const ObjectList& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void Carcontrol::show(const ObjectList& list, size_t index, bool shown) {
  if (GameObject* g = at(list, index)) g->setActive(shown);
}

// Does nothing when the map is unset or has no controller beneath it. `followed` is passed on
// unchecked and may be null when the vehicle entry is missing.
void Carcontrol::mapFollows(const ObjectRef& map, GameObject* followed) {
  if (!map) return;
  if (auto* controller = map->getComponentInChildren<platform::MinimapController>(true))
    controller->setTarget(followed);
}

void Carcontrol::chase(GameObject* vehicle, float distance, float height) {
  if (auto* camera = getComponent<platform::ChaseCamera>()) camera->setTarget(vehicle, distance, height);
}

// Hands the view from SmoothFollow to ChaseCamera, so the two do not both steer the camera. The
// car at carcount is only the starting target; onupdatecarcontrol then sets the target for the
// level through chase().
void Carcontrol::onstartcarcontrol() {
  log("start");
  if (auto* follow = getComponent<SmoothFollow>()) follow->setEnabled(false);
  if (auto* camera = getComponent<platform::ChaseCamera>()) {
    camera->setEnabled(true);
    camera->playerCar = at(cars, static_cast<size_t>(carcount));
  }
}

// The vehicle does not simply follow the level number: levels 1 and 2 use cars 0 and 1, level 3
// hides car 2 and shows Plane1, and levels 4 and 5 share car 3. A stored value outside 1 to 5
// changes nothing.
void Carcontrol::onupdatecarcontrol() {
  log("CHla");
  switch (world().prefs().getInt("CurrentLevel")) {
    case 1:
      mapFollows(Minimap, at(cars, 0));
      setShown(City2, false);
      setShown(resetbtn, true);
      show(Parkingmarkpoints, 0, true);
      show(cars, 0, true);
      chase(at(cars, 0), 33, 15);
      break;
    case 2:
      mapFollows(Minimap, at(cars, 1));
      setShown(City2, false);
      setShown(col, false);
      setShown(dooranim, false);
      // Level 1's vehicle is hidden because level 2 is driven with cars[1], shown further down.
      show(cars, 0, false);
      setShown(lvl2, true);
      setShown(Carlifter2, true);
      setShown(level2, true);
      setShown(resetbtn, true);
      show(dummycars, 0, true);
      show(Parkingmarkpoints, 1, true);
      show(cars, 1, true);
      chase(at(cars, 1), 33, 15);
      log("lvl2");
      break;
    // The flying level swaps the road controls, map and camera button for their aircraft
    // counterparts. The reset button is hidden too, which fits resetcar leaving out index 2.
    case 3: {
      setShown(PlaneMap, true);
      mapFollows(PlaneMap, at(cars, 2));
      setShown(resetbtn, false);
      show(cars, 2, false);
      setShown(Minimap, false);
      setShown(Car_cam_switch, false);
      setShown(RCCCanvas, false);
      setShown(Plane_cam_switch, true);
      show(Parkingmarkpoints, 5, true);
      setShown(AircraftCanvas, true);
      setShown(Plane1, true);
      chase(Plane1.get(), 60, 20);
      // Has to come after onstartcarcontrol, which enables this camera; the FlightViewSwitcher
      // enabled below takes over the view.
      if (auto* camera = getComponent<platform::ChaseCamera>()) camera->setEnabled(false);
      if (auto* lens = getComponent<platform::Camera>()) lens->farClipPlane = 4000;
      if (auto* views = getComponent<platform::FlightViewSwitcher>()) views->setEnabled(true);
      break;
    }
    case 4:
      mapFollows(Minimap, at(cars, 3));
      setShown(City2, false);
      // The markers are crossed against the level order: level 4 hides entry 2 and shows entry 3,
      // while level 5 shows entry 2.
      show(Parkingmarkpoints, 2, false);
      setShown(resetbtn, true);
      show(Parkingmarkpoints, 3, true);
      show(cars, 3, true);
      chase(at(cars, 3), 40, 22);
      break;
    case 5: {
      mapFollows(Minimap, at(cars, 3));
      setShown(City2, false);
      setShown(Trailer, false);
      setShown(resetbtn, true);
      setShown(lvl5, true);
      show(Parkingmarkpoints, 2, true);
      show(cars, 3, true);
      chase(at(cars, 3), 40, 22);
      // Needs at least five entries in Doors; with a shorter list, an unset entry or no Animator
      // the door is left as it is.
      if (GameObject* door = at(Doors, 4))
        if (platform::Component* animator = door->getComponent("Animator")) animator->setEnabled(true);
      // Level 4 leaves this same vehicle where the scene has it, while level 5 moves it to the
      // position and rotation of Buslvl5. If either object is missing, it stays put.
      if (GameObject* bus = at(cars, 3); bus && Buslvl5)
        bus->transform().setPositionAndRotation(Buslvl5->transform().position(), Buslvl5->transform().rotation());
      break;
    }
    default: break;
  }
}

// Moves the first active vehicle among cars 0, 1 and 3, then returns, so one press shifts one
// vehicle at most. The offset is along the world axes, whatever way the vehicle faces: from (100,
// 2, 50) it goes to (100, 12, 45). Rotation is not changed.
void Carcontrol::resetcar() {
  for (size_t index : {size_t{0}, size_t{1}, size_t{3}}) {
    GameObject* car = at(cars, index);
    if (!car || !car->activeInHierarchy()) continue;
    platform::Vector3 p = car->transform().position();
    car->transform().setPosition({p.x, p.y + 10, p.z - 5});
    return;
  }
}

}  // namespace game

using game::Carcontrol;
REGISTER_COMPONENT(Carcontrol, platform::Component) {
  t.field("cars", &Carcontrol::cars)
      .field("dummycars", &Carcontrol::dummycars)
      .field("dummycars1", &Carcontrol::dummycars1)
      .field("Plane", &Carcontrol::Plane)
      .field("Plane1", &Carcontrol::Plane1)
      .field("Plane2", &Carcontrol::Plane2)
      .field("Trailer", &Carcontrol::Trailer)
      .field("Trailer1", &Carcontrol::Trailer1)
      .field("Buslvl5", &Carcontrol::Buslvl5)
      .field("Parkingmarkpoints", &Carcontrol::Parkingmarkpoints)
      .field("Minimap", &Carcontrol::Minimap)
      .field("PlaneMap", &Carcontrol::PlaneMap)
      .field("arrow", &Carcontrol::arrow)
      .field("lvl2", &Carcontrol::lvl2)
      .field("lvl5", &Carcontrol::lvl5)
      .field("level2", &Carcontrol::level2)
      .field("City2", &Carcontrol::City2)
      .field("col", &Carcontrol::col)
      .field("dooranim", &Carcontrol::dooranim)
      .field("Carlifter", &Carcontrol::Carlifter)
      .field("Carlifter2", &Carcontrol::Carlifter2)
      .field("TexMov", &Carcontrol::TexMov)
      .field("Doors", &Carcontrol::Doors)
      .field("PrisonDoor", &Carcontrol::PrisonDoor)
      .field("Sol", &Carcontrol::Sol)
      .field("Sol_col", &Carcontrol::Sol_col)
      .field("Sol_dummy", &Carcontrol::Sol_dummy)
      .field("Prisoners1", &Carcontrol::Prisoners1)
      .field("Prisoners2", &Carcontrol::Prisoners2)
      .field("Prisoners3", &Carcontrol::Prisoners3)
      .field("Prisoners4", &Carcontrol::Prisoners4)
      .field("MainCamera", &Carcontrol::MainCamera)
      .field("resetbtn", &Carcontrol::resetbtn)
      .field("Car_cam_switch", &Carcontrol::Car_cam_switch)
      .field("Plane_cam_switch", &Carcontrol::Plane_cam_switch)
      .field("RCCCanvas", &Carcontrol::RCCCanvas)
      .field("AircraftCanvas", &Carcontrol::AircraftCanvas)
      .field("carcount", &Carcontrol::carcount)
      .field("dummycarscount", &Carcontrol::dummycarscount)
      .field("Parkingmarkpts", &Carcontrol::Parkingmarkpts)
      .field("carResetPositions", &Carcontrol::carResetPositions)
      .field("carResetRotation", &Carcontrol::carResetRotation)
      .field("liftResetPositions", &Carcontrol::liftResetPositions)
      .operation("onstartcarcontrol", &Carcontrol::onstartcarcontrol)
      .operation("onupdatecarcontrol", &Carcontrol::onupdatecarcontrol)
      .operation("resetcar", &Carcontrol::resetcar);
}
