/*
 * Matches the arriving collider's tag against a table of seats, each pairing a tag with two member
 * pointers: the walker to hide and the dummy to show. One arrival fills at most one seat, and an
 * unlisted tag changes nothing.
 */
#include "game/hazards/sitdown.h"

#include "game/common/story_steps.h"
#include "platform/core/type_registry.h"
#include "platform/physics/collider.h"

namespace game {

void Sitdown::awake() { log("chel"); }

void Sitdown::onTriggerEnter(platform::Collider& other) {
  log("run");
  struct Seat {
    const char* tag;
    ObjectRef Sitdown::*walker;
    ObjectRef Sitdown::*dummy;
    const char* line;  // printed when the prisoner sits down
  };
  // Tags run one behind the fields: "Prisoner" uses P1 and "Prisoner1" uses P2. For "Prisoner4"
  // the fifth row shows Dummy5, logs "Soldier5" and hides P5.
  static const Seat kSeats[] = {
      {"Prisoner", &Sitdown::P1, &Sitdown::Dummy1, "runs"},      {"Prisoner1", &Sitdown::P2, &Sitdown::Dummy2, nullptr},
      {"Prisoner2", &Sitdown::P3, &Sitdown::Dummy3, nullptr},    {"Prisoner3", &Sitdown::P4, &Sitdown::Dummy4, nullptr},
      {"Prisoner4", &Sitdown::P5, &Sitdown::Dummy5, "Soldier5"}, {"Prisoner5", &Sitdown::P6, &Sitdown::Dummy6, nullptr},
  };
  for (const Seat& seat : kSeats) {
    if (!other.compareTag(seat.tag)) continue;
    setShown(this->*seat.dummy, true);
    if (seat.line) log(seat.line);
    // Hides the object held in the field, not the one that entered, so the two must be the same
    // for the swap to work.
    setShown(this->*seat.walker, false);
    return;
  }
}

}  // namespace game

using game::Sitdown;
REGISTER_COMPONENT(Sitdown, platform::Component) {
  t.field("P1", &Sitdown::P1)
      .field("P2", &Sitdown::P2)
      .field("P3", &Sitdown::P3)
      .field("P4", &Sitdown::P4)
      .field("P5", &Sitdown::P5)
      .field("P6", &Sitdown::P6)
      .field("Dummy1", &Sitdown::Dummy1)
      .field("Dummy2", &Sitdown::Dummy2)
      .field("Dummy3", &Sitdown::Dummy3)
      .field("Dummy4", &Sitdown::Dummy4)
      .field("Dummy5", &Sitdown::Dummy5)
      .field("Dummy6", &Sitdown::Dummy6);
}
