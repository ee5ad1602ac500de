/*
 * Drives the lift between startpos and endpos by elapsed time. A floor button picks endpos and
 * calls up(), which records the start time and the distance; update then moves the lift each
 * frame. Once the lift is near its stop, that stop becomes startpos, so the next ride begins where
 * this one ended. manage and manage1 select the direction and are never both set by up() or
 * down().
 */
#include "game/transport/check.h"

#include <string>

#include "game/common/story_steps.h"
#include "game/transport/mission_dialogs.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace game {

namespace {
// A missing end counts as distance 0, so up() and down() can run with unset references.
float distanceBetween(platform::GameObject* a, platform::GameObject* b) {
  if (!a || !b) return 0;
  return platform::Vector3::distance(a->transform().position(), b->transform().position());
}
}  // namespace

void check::awake() {
  manage = false;
  manage1 = false;
}

// `stop` is a zero-based index into liftpos and doorcols, so 0 logs "floor1" and 9 logs "floor10".
// endpos must be set before up(), which measures the trip to it. Of the doorcols, just the one at
// the chosen stop stays shown.
void check::floorButton(int stop) {
  log(stop == kGround ? std::string("ground_floor") : "floor" + std::to_string(stop + 1));
  setShown(eleve, false);
  endpos = entry(liftpos, stop);
  for (int i = 0; i < static_cast<int>(doorcols.size()); ++i) setShownAt(doorcols, i, i == stop);
  showMissionDialogsObject(world(), "mobilecontrols", false);
  setShown(front_door_col, true);
  setShown(back_door_col, true);
  up();
}

void check::up() {
  log("Up");
  manage = true;
  manage1 = false;
  starttime = world().time().time();
  strtodest = distanceBetween(startpos.get(), endpos.get());
}

// Runs the last trip backwards, from endpos to startpos, with a fresh start time. update uses
// speed 5 here against 2 for up(), so 20 units take 4 s instead of 10 s.
void check::down() {
  manage = false;
  manage1 = true;
  log("down");
  starttime = world().time().time();
  strtodest = distanceBetween(endpos.get(), startpos.get());
}

void check::update() {
  if (manage) {
    travelBetween(gameObject(), startpos.get(), endpos.get(), world().time().time() - starttime, strtodest, 2);
    platform::GameObject* end = endpos.get();
    if (!end) return;
    const platform::Vector3 endLocal = end->transform().localPosition();
    // Local positions are compared, so the lift and its stops need a common parent space for the
    // 1-unit limit to mean arrival.
    if (platform::Vector3::distance(transform().localPosition(), endLocal) >= 1) return;
    // The first stop within 1 unit of endpos wins, so stops must lie at least that far apart to be
    // told from one another.
    for (const ObjectRef& stop : liftpos) {
      platform::GameObject* s = stop.get();
      if (s && platform::Vector3::distance(endLocal, s->transform().localPosition()) < 1) {
        startpos = s;
        break;
      }
    }
  } else if (manage1) {
    travelBetween(gameObject(), endpos.get(), startpos.get(), world().time().time() - starttime, strtodest, 5);
    log("floor2");
  }
}

}  // namespace game

using game::check;
REGISTER_COMPONENT(check, platform::Component) {
  t.field("liftpos", &check::liftpos)
      .field("startpos", &check::startpos)
      .field("endpos", &check::endpos)
      .field("doorcols", &check::doorcols)
      .field("front_door_col", &check::front_door_col)
      .field("back_door_col", &check::back_door_col)
      .field("eleve", &check::eleve)
      .field("starttime", &check::starttime)
      .field("strtodest", &check::strtodest)
      .field("manage", &check::manage)
      .field("manage1", &check::manage1)
      .operation("level1", &check::level1)
      .operation("level2", &check::level2)
      .operation("level3", &check::level3)
      .operation("level4", &check::level4)
      .operation("level5", &check::level5)
      .operation("level6", &check::level6)
      .operation("level7", &check::level7)
      .operation("level8", &check::level8)
      .operation("level9", &check::level9)
      .operation("level10", &check::level10)
      .operation("ground", &check::ground)
      .operation("up", &check::up)
      .operation("down", &check::down);
}
