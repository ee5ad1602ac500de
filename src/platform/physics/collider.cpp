/*
 * Ties a collider's enable, disable and destroy calls to the world's Physics system, and caches
 * which rigid body it belongs to and which contact callbacks its components may handle. The caches
 * are keyed by two world version numbers: a hierarchy change refreshes both, a callbacks change
 * only the listeners.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {

namespace {
bool sameShape(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.size == b.size && a.radius == b.radius && a.height == b.height &&
         a.direction == b.direction && a.vertices == b.vertices && a.triangles == b.triangles;
}
}  // namespace

Collider::~Collider() {
  // Does nothing after onDestroy(), because remove() clears physics_.
  if (physics_) physics_->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return attachedRigidbodyAt(world().hierarchyVersion()); }

uint8_t Collider::contactListeners() const {
  const World& w = world();
  return contactListenersAt(w.hierarchyVersion(), w.contactCallbacksVersion());
}

void Collider::refreshFound(uint64_t hierarchy) const {
  // Must be cleared first, since the search stops as soon as it is set. A disabled body is passed
  // over and the search goes on upwards.
  foundBody_ = nullptr;
  for (const GameObject* g = &gameObject(); g && !foundBody_; g = g->parent())
    if (auto* r = g->getComponent<Rigidbody>(); r && r->enabled()) foundBody_ = r;
  foundAt_ = hierarchy;
  // Comes after the search because the listeners include those on the body's object.
  refreshListeners(world().contactCallbacksVersion());
}

void Collider::refreshListeners(uint64_t callbacks) const {
  uint8_t listeners = 0;
  auto collect = [&listeners](const GameObject& g) {
    for (auto& c : g.components()) {
      if (!c || c->destroyed()) continue;
      for (int i = 0; i < kContactCallbacks; ++i)
        if (c->handles(static_cast<ContactCallback>(i))) listeners |= static_cast<uint8_t>(1u << i);
    }
  };
  collect(gameObject());
  if (foundBody_ && &foundBody_->gameObject() != &gameObject()) collect(foundBody_->gameObject());
  foundListeners_ = listeners;
  // Stored so that contactListenersAt() skips this walk until the callbacks version moves.
  listenersAt_ = callbacks;
}

bool Collider::shapeMatches(const ColliderShape& applied, Vector3) const { return sameShape(shape(), applied); }

Bounds Collider::bounds() const {
  Bounds b;
  if (handle_ && handle_->enabled()) {
    handle_->worldBounds(b.min, b.max);
  } else {
    b.min = b.max = transform().position();
  }
  return b;
}

Vector3 Collider::closestPointOnBounds(Vector3 p) const {
  Bounds b = bounds();
  // A point already inside the box comes back unchanged.
  return Vector3::max(b.min, Vector3::min(b.max, p));
}

void Collider::onEnable() {
  physics_ = &world().system<Physics>();
  physics_->add(*this);
}

void Collider::onDisable() {
  // The collider stays registered and keeps its handle, so enabling it again reuses both.
  if (physics_) physics_->disable(*this);
}

void Collider::onDestroy() {
  if (physics_) physics_->remove(*this);
}

REGISTER_COMPONENT(Collider, platform::Component) {
  t.field("isTrigger", &Collider::isTrigger)
      .field("friction", &Collider::friction)
      .field("bounciness", &Collider::bounciness);
}

}  // namespace platform
