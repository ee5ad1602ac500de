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
  if (physics_) physics_->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* r = g->getComponent<Rigidbody>(); r && r->enabled()) return r;
  return nullptr;
}

bool Collider::shapeMatches(const ColliderShape& applied) const { return sameShape(shape(), applied); }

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
  return Vector3::max(b.min, Vector3::min(b.max, p));
}

void Collider::onEnable() {
  physics_ = &world().system<Physics>();
  physics_->add(*this);
}

void Collider::onDisable() {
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
