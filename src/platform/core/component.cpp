/*
 * Forwards most calls to the owning object, its world or the type's reflection data, so a
 * component needs its owner and type set before these are used. The callbacks start out marked as
 * handled; a base version that runs clears its own mark, which is how overrides are detected
 * without registration. Routines and invokes are kept by the world under this component.
 */
#include "platform/core/component.h"

#include <nlohmann/json.hpp>

#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view tag) const { return owner_->compareTag(tag); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Reported even when no callback follows, because lookups such as the main camera depend on the
  // enabled flag.
  owner_->world().hierarchyChanged();
  // On an object that is not live or not active, just the flag changes.
  if (!owner_->live_ || !owner_->activeInHierarchy_ || destroyed()) return;
  // Disabling notifies the world only if the component had become active, so the two notifications
  // stay paired.
  if (enabled) world().componentBecameActive(*this);
  else if (active_) world().componentBecameInactive(*this, false);
}

// The base versions mark the callback as not overridden: the loop stops calling it.
void Component::update() { world().unlist(*this, World::kUpdateList, kUpdate); }
void Component::lateUpdate() { world().unlist(*this, World::kLateUpdateList, kLateUpdate); }
void Component::fixedUpdate() { world().unlist(*this, World::kFixedUpdateList, kFixedUpdate); }
void Component::onGUI() { world().unlist(*this, World::kGuiList, kGui); }
void Component::unlistContact(ContactCallback c) {
  // The low four bits belong to the loop callbacks. TriggerExit is 2, so its bit is 4 + 2 = 6 and
  // the mask clears 0x40.
  callbacks_ &= static_cast<uint16_t>(~(1u << (kFirstContactBit + static_cast<int>(c))));
  if (owner_) owner_->world().contactCallbacksChanged();
}
// An override that calls this base version clears its own bit too, and handles() then returns
// false for it.
void Component::onTriggerEnter(Collider&) { unlistContact(ContactCallback::TriggerEnter); }
void Component::onTriggerStay(Collider&) { unlistContact(ContactCallback::TriggerStay); }
void Component::onTriggerExit(Collider&) { unlistContact(ContactCallback::TriggerExit); }
void Component::onCollisionEnter(Collision&) { unlistContact(ContactCallback::CollisionEnter); }
void Component::onCollisionStay(Collision&) { unlistContact(ContactCallback::CollisionStay); }
void Component::onCollisionExit(Collision&) { unlistContact(ContactCallback::CollisionExit); }

RoutineId Component::startRoutine(Routine routine, std::string_view name) {
  return world().routines().start(this, name, std::move(routine));
}

RoutineId Component::startRoutine(std::string_view name) { return startRoutine(name, {}); }

RoutineId Component::startRoutine(std::string_view name, const std::vector<nlohmann::json>& args) {
  // Looks the name up in the component's reflected type; an unknown name is logged and gives id 0.
  const RoutineInfo* r = type_->findRoutine(name);
  if (!r) {
    log("Routine '" + std::string(name) + "' not found on " + type_->name);
    return 0;
  }
  return startRoutine(r->make(*this, args, world()), name);
}

void Component::stopRoutine(std::string_view name) { world().routines().stop(this, name); }
void Component::stopRoutine(RoutineId id) { world().routines().stop(id); }
void Component::stopAllRoutines() { world().routines().stopAll(this); }

// A rate of 0 stands for a single run.
void Component::invoke(std::string_view operation, double delay) { invokeRepeating(operation, delay, 0); }

void Component::invokeRepeating(std::string_view operation, double delay, double rate) {
  // Checked at the call, so a wrong name is logged now and nothing is queued.
  if (!type_->findOperation(operation)) {
    log("Invoke: no operation '" + std::string(operation) + "' on " + type_->name);
    return;
  }
  world().addInvoke(*this, operation, delay, rate);
}

void Component::cancelInvoke() { world().cancelInvokes(*this, {}); }
void Component::cancelInvoke(std::string_view operation) {
  // An empty name is what the overload above passes to cancel without naming an operation, so it
  // must not get through here.
  if (!operation.empty()) world().cancelInvokes(*this, operation);
}
bool Component::isInvoking(std::string_view operation) const { return world().hasInvoke(*this, operation); }

void Component::log(std::string_view text) const { world().log().info(text); }

}  // namespace platform
