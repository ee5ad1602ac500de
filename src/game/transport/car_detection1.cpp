/*
 * Turns the truck's stay in the trigger into a level ending that is started once. Entering shows
 * and empties the bar, staying grows it, and when grow() reports true the parked sound plays and
 * IncrementDelay is started. The sound and the ending have separate latches: leaving the trigger
 * arms the sound again, while loopcheck stays false after the first ending has been started.
 */
#include "game/transport/car_detection1.h"

#include "game/common/story_steps.h"
#include "game/common/vehicle_body.h"
#include "game/transport/car_controller.h"
#include "game/transport/mission_dialogs.h"
#include "game/transport/smooth_follow.h"
#include "platform/audio/audio_source.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace game {

CarDetection1::CarDetection1() {
  // The bar gets the addresses of the two reference fields, not their present contents, so objects
  // assigned to them after construction are still found.
  bar_.background = &Background;
  bar_.foreground = &Foreground;
}

void CarDetection1::awake() { loopcheck = true; }

bool CarDetection1::isTruck(const platform::Collider& other) { return other.name() == "Truck_Color02(Clone)"; }

void CarDetection1::onTriggerEnter(platform::Collider& other) {
  const std::string line = "Parked" + other.name();
  log(line);
  if (!isTruck(other)) return;
  log(line);
  bar_.show(true);
  bar_.reset();
}

void CarDetection1::onTriggerStay(platform::Collider& other) {
  // The name test comes first, so another collider in the trigger never advances the bar.
  if (!isTruck(other) || !bar_.grow()) return;
  bar_.show(false);
  platform::Scene* scene = gameObject().scene();
  // Without a scene the index is -1, which the range check rejects like any other index outside 2
  // to 40; the bar is already hidden by then.
  const int index = scene ? scene->buildIndex() : -1;
  if (index < 2 || index > 40) return;
  if (platform::AudioSource* source = audioSource.get(); source && carParkedAudio && !parkedSoundPlayed_) {
    source->playOneShot(carParkedAudio, 0.5f);
    parkedSoundPlayed_ = true;
  }
  if (!loopcheck) return;
  if (auto* follow = componentOnTagged<SmoothFollow>(world(), "MainCamera")) follow->setEnabled(true);
  startRoutine("IncrementDelay");
  loopcheck = false;
}

void CarDetection1::onTriggerExit(platform::Collider& other) {
  if (!isTruck(other)) return;
  bar_.reset();
  bar_.show(false);
  parkedSoundPlayed_ = false;
}

// Truck and trailer are made kinematic before the wait, so physics cannot push them during the 15
// s. If the camera has no CarController this is skipped, but the success panel still follows.
platform::Routine CarDetection1::IncrementDelay() {
  if (auto* follow = componentOnTagged<SmoothFollow>(world(), "MainCamera")) follow->Truck();
  if (auto* loading = componentOnTagged<CarController>(world(), "MainCamera")) {
    setVehicleKinematic(loading->Truck.get(), true);
    setVehicleKinematic(loading->Trailer.get(), true);
  }
  co_await platform::seconds(15);
  setShown(cambutton, false);
  callMissionDialogs(world(), "Dia_Success");
}

}  // namespace game

using game::CarDetection1;
REGISTER_COMPONENT(CarDetection1, platform::Component) {
  t.field("Background", &CarDetection1::Background)
      .field("Foreground", &CarDetection1::Foreground)
      .field("cambutton", &CarDetection1::cambutton)
      .field("audioSource", &CarDetection1::audioSource)
      .field("carParkedAudio", &CarDetection1::carParkedAudio)
      .field("reachCount", &CarDetection1::reachCount)
      .field("loopcheck", &CarDetection1::loopcheck)
      .routine("IncrementDelay", &CarDetection1::IncrementDelay);
}
