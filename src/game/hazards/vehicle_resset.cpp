#include "game/hazards/vehicle_resset.h"

#include "game/hazards/crash_checker.h"
#include "game/hazards/upright.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace game {

using namespace platform;

namespace {
constexpr double kSampleInterval = 3;  // seconds between uprightness samples
constexpr double kConfirmDelay = 2;    // seconds an overturned vehicle must stay so
constexpr float kDropHeight = 2;       // units above the checkpoint
}  // namespace

void VehicleResset::awake() {
  crashCheckers.clear();
  for (CrashChecker* c : world().findObjectsOfType<CrashChecker>(true)) crashCheckers.emplace_back(c);
  // The starting pose is the first checkpoint, so a vehicle that overturns before the first
  // upright sample goes back to where it started rather than to the world's origin.
  checkPosition = transform().position();
  checkRotation = transform().rotation();
}

void VehicleResset::onEnable() { startRoutine("StartCheck"); }

Routine VehicleResset::StartCheck() {
  while (true) {
    co_await seconds(kSampleInterval);
    float up = upright::of(transform());
    if (up < upright::kOverturned) {
      Routine check = Check();
      co_await check;
    } else if (up > upright::kStanding) {
      checkPosition = transform().position();
      checkRotation = transform().rotation();
    }
  }
}

Routine VehicleResset::Check() {
  co_await seconds(kConfirmDelay);
  if (upright::of(transform()) < upright::kOverturned) Resset();
}

void VehicleResset::Resset() {
  TriggerColliders(false);
  transform().setPosition(checkPosition + Vector3::up() * kDropHeight);
  transform().setRotation(checkRotation);
  // Colliders first, riders second: a rider put back turns his ragdoll's colliders off again.
  TriggerColliders(true);
  for (auto& c : crashCheckers)
    if (c && c->isActiveAndEnabled()) c->startRoutine("Resset");
}

void VehicleResset::TriggerColliders(bool isOn) {
  // Switching on restores the colliders that were on when they were switched off: a ragdoll's
  // colliders, off while the rider rides, must not come on with the vehicle's.
  if (!isOn) {
    switchedOff_.clear();
    for (Collider* c : gameObject().getComponentsInChildren<Collider>(true))
      if (c->enabled()) {
        switchedOff_.emplace_back(c);
        c->setEnabled(false);
      }
    return;
  }
  for (auto& c : switchedOff_)
    if (c) c->setEnabled(true);
  switchedOff_.clear();
}

REGISTER_COMPONENT(VehicleResset, platform::Component) {
  t.field("crashCheckers", &VehicleResset::crashCheckers)
      .field("checkPosition", &VehicleResset::checkPosition)
      .field("checkRotation", &VehicleResset::checkRotation)
      .routine("StartCheck", &VehicleResset::StartCheck)
      .routine("Check", &VehicleResset::Check)
      .operation("Resset", &VehicleResset::Resset)
      .operation("TriggerColliders", &VehicleResset::TriggerColliders);
}

}  // namespace game
