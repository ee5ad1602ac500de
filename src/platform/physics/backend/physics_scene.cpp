/*
 * Runs a rigid-body scene on top of Bullet: it makes, changes and destroys bodies, colliders,
 * joints and wheels, steps the world and answers ray queries. A solid collider on a body is a
 * child of that body's compound, while a trigger or a collider without a body gets a holder of its
 * own; rebuildCollider and refreshBody keep this arrangement current. A step advances Bullet once,
 * turns its manifolds into pairs sorted by key, and compares them with the last step's pairs to
 * make events. Destroyed objects are first marked dead and are freed by flushGraveyard once no
 * dispatch is running, because events still point to them.
 */
#include "platform/physics/backend/physics_scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/backend/internal/bullet_convert.h"
#include "platform/physics/backend/internal/bullet_shape.h"
#include "platform/physics/backend/internal/collision_holder.h"

namespace platform {

namespace {

// Solid contacts are reported while the surfaces are this close (metres).
constexpr float kContactOffset = 0.01f;
// Collision margin in metres for hulls and triangle meshes; boxes, spheres and capsules keep
// Bullet's own.
constexpr float kShapeMargin = 0.01f;

// Bullet asks this for each pair of child shapes inside two holders that may meet. The user
// pointer set in rebuildCollider leads from the shape to its collider; a shape without one is let
// through.
bool childShapesMayMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* c0 = static_cast<const PhysicsCollider*>(s0 ? s0->getUserPointer() : nullptr);
  auto* c1 = static_cast<const PhysicsCollider*>(s1 ? s1->getUserPointer() : nullptr);
  if (!c0 || !c1) return true;
  return PhysicsScene::childPairAllowedPublic(*c0, *c1);
}

// Which holders may meet at all; colliders' layers and ignored pairs are checked per child.
bool holdersMayMeet(const CollisionHolder& h0, const CollisionHolder& h1) {
  // The null test matters: two holders without a body are not on the same body.
  if (h0.body && h0.body == h1.body) return false;
  // Decided before the dynamic test, so a kinematic body also sets off a trigger.
  if (h0.kind == CollisionHolder::kTrigger || h1.kind == CollisionHolder::kTrigger)
    return h0.body || h1.body;  // a trigger needs a body on one side
  // Solid pairs need at least one body that contacts can move: static against static, static
  // against kinematic and kinematic against kinematic are all dropped.
  bool dynamic0 = h0.body && !h0.body->isKinematic();
  bool dynamic1 = h1.body && !h1.body->isKinematic();
  return dynamic0 || dynamic1;
}

// Bullet asks when two bounding boxes begin to overlap and then keeps the pair. A change in what
// holdersMayMeet looks at therefore takes effect once the holder has left the world and been added
// again.
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* h0 = CollisionHolder::of(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* h1 = CollisionHolder::of(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!h0 || !h1) return false;
    return holdersMayMeet(*h0, *h1);
  }
};

// The result owns the shape and, for triangle meshes, the triangle data too, because
// btBvhTriangleMeshShape reads the triangles from there instead of copying them. With convexOnly a
// mesh becomes the convex hull of its vertices, since Bullet's triangle mesh shape is meant for
// things that do not move.
std::unique_ptr<BulletShape> buildShape(const ColliderShape& s, bool convexOnly) {
  auto built = std::make_unique<BulletShape>();
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      Vector3 h = s.size * 0.5f;
      // Bullet takes half extents. Each is at least 0.0001, so a box of size (2, 0, 2) becomes a
      // plate 0.0002 thick instead of a degenerate shape.
      built->shape =
          std::make_unique<btBoxShape>(btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
      break;
    }
    case ColliderShape::Kind::Sphere: built->shape = std::make_unique<btSphereShape>(s.radius); break;
    case ColliderShape::Kind::Capsule: {
      // Bullet's capsule height leaves out the two caps: height 2 and radius 0.5 give a cylinder
      // of 1. A height below the diameter gives 0, which is a sphere.
      float cylinder = std::max(0.0f, s.height - 2 * s.radius);
      if (s.direction == 0) built->shape = std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
      else if (s.direction == 2) built->shape = std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
      else built->shape = std::make_unique<btCapsuleShape>(s.radius, cylinder);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      if (convexOnly || s.triangles.empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds, which are then computed once after the last point
        // instead of once per vertex.
        for (auto& v : s.vertices) hull->addPoint(toBt(v), false);
        hull->recalcLocalAabb();
        hull->setMargin(kShapeMargin);
        built->shape = std::move(hull);
        break;
      }
      built->mesh = std::make_unique<btTriangleMesh>();
      // The bound i + 2 drops an incomplete triangle at the end: of 7 indices the first 6 are
      // used.
      for (size_t i = 0; i + 2 < s.triangles.size(); i += 3)
        built->mesh->addTriangle(toBt(s.vertices[s.triangles[i]]), toBt(s.vertices[s.triangles[i + 1]]),
                                 toBt(s.vertices[s.triangles[i + 2]]));
      auto tri = std::make_unique<btBvhTriangleMeshShape>(built->mesh.get(), true);
      tri->setMargin(kShapeMargin);
      built->shape = std::move(tri);
      break;
    }
  }
  // Callers dereference the shape without a test, so a kind not handled above still gets one that
  // touches nothing.
  if (!built->shape) built->shape = std::make_unique<btEmptyShape>();
  return built;
}

// Boxes, spheres and capsules use their exact formulas; a mesh counts as the full box of its
// bounds, which is more than its solid volume. The floor of 1e-9 keeps flat boxes and meshes above
// zero.
float shapeVolume(const ColliderShape& s, const btCollisionShape& bt) {
  constexpr float pi = 3.14159265f;
  switch (s.kind) {
    case ColliderShape::Kind::Box: return std::max(s.size.x * s.size.y * s.size.z, 1e-9f);
    case ColliderShape::Kind::Sphere: return 4.0f / 3.0f * pi * s.radius * s.radius * s.radius;
    case ColliderShape::Kind::Capsule: {
      float cylinder = std::max(0.0f, s.height - 2 * s.radius);
      return pi * s.radius * s.radius * cylinder + 4.0f / 3.0f * pi * s.radius * s.radius * s.radius;
    }
    case ColliderShape::Kind::Mesh: {
      btVector3 lo, hi;
      bt.getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 d = hi - lo;
      return std::max(d.x() * d.y() * d.z(), 1e-9f);
    }
  }
  return 1e-9f;
}

}  // namespace

// Members are built in the order written: the dispatcher takes the address of config, and the
// world takes those of the four members above it, so these must stay ahead of it.
struct BulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape empty;
  PairFilter filter;
};

// One touching point of a pair, as the manifolds list them (a trigger's carries no contact).
struct PhysicsScene::PointRecord {
  uint64_t key;
  PhysicsCollider* a;
  PhysicsCollider* b;
  // The colliders' epochs when the point was read. removeFromHolder raises a collider's epoch, so
  // a later mismatch shows that it has left its holder since.
  uint32_t epochA, epochB;
  bool trigger;
  PhysicsContact contact;
  Vector3 impulse;
};

struct PhysicsScene::PointOrder {
  uint64_t key;
  uint32_t index;  // in points_
};

// The points of one pair merged. Here a is the collider with the lower id, and lists of these
// records stay sorted by key, which the merge in buildEvents relies on. Up to four contacts are
// kept; further points add to the impulse only.
struct PhysicsScene::PairRecord {
  uint64_t key = 0;
  PhysicsCollider* a = nullptr;
  PhysicsCollider* b = nullptr;
  uint32_t epochA = 0, epochB = 0;
  bool trigger = false;
  std::array<PhysicsContact, 4> contacts{};
  int contactCount = 0;
  Vector3 impulse{};
};

// Bullet's callback is a plain function without a scene argument, so the scene is found through
// the first collider.
bool PhysicsScene::childPairAllowedPublic(const PhysicsCollider& a, const PhysicsCollider& b) {
  return a.scene_->pairAllowed(a, b);
}

PhysicsScene::PhysicsScene() : bt_(std::make_unique<BulletWorld>()) {
  layerMask_.fill(kAllLayers);
  // These two hooks are globals of Bullet, shared by all worlds in the process, which is why the
  // callback must not assume a particular scene.
  gCompoundChildShapePairCallback = &childShapesMayMeet;
  gCompoundCompoundChildShapePairCallback = &childShapesMayMeet;
  // Set before the first holder is added, as Bullet consults the filter only while it creates a
  // pair.
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->world.setGravity(toBt(gravity_));
  // Bullet then refreshes the bounds of active objects only during a step. Anything inactive that
  // is moved by hand needs updateSingleAabb, as setColliderPose does.
  bt_->world.setForceUpdateAllAabbs(false);
  bt_->empty.setUserPointer(nullptr);
  current_.reserve(256);
  previous_.reserve(256);
  events_.reserve(256);
}

// Joints go first because their constraints refer to rigid bodies. Objects then leave the world
// and the compounds are emptied while the child shapes, owned by the colliders, still exist; only
// after that are colliders, bodies and holders freed.
PhysicsScene::~PhysicsScene() {
  for (auto& j : joints_) j->release();
  joints_.clear();
  wheels_.clear();
  for (auto& h : holders_)
    if (h->inWorld) {
      if (h->kind == CollisionHolder::kBody) bt_->world.removeRigidBody(static_cast<btRigidBody*>(h->object.get()));
      else bt_->world.removeCollisionObject(h->object.get());
      h->setInWorld(false);
    }
  for (auto& h : holders_)
    if (h->compound)
      while (h->compound->getNumChildShapes() > 0) h->compound->removeChildShapeByIndex(0);
  colliders_.clear();
  bodies_.clear();
  holders_.clear();
}

btDiscreteDynamicsWorld& CollisionHolder::worldOf(const PhysicsScene& scene) { return scene.bt_->world; }

// The bodies follow after the world because Bullet's setGravity also writes the new value into
// active bodies, and applyGravity has to come last. Sleeping bodies are woken, as they would
// otherwise stay at rest under the new gravity.
void PhysicsScene::setGravity(Vector3 g) {
  gravity_ = g;
  bt_->world.setGravity(toBt(g));
  for (auto& b : bodies_) {
    if (b->dead_) continue;
    b->applyGravity();
    b->wakeUp();
  }
}

// Needs the built shape, which rebuildCollider makes even for a disabled collider.
float colliderVolume(const PhysicsCollider& c) { return shapeVolume(c.shape(), *c.bt_->shape); }

// ---- layers and ignored pairs ----

static bool validLayer(int layer) { return layer >= 0 && layer < PhysicsScene::kLayers; }

// Both directions are written so that the masks stay symmetric: ignoring layers 3 and 5 clears bit
// 5 of mask 3 and bit 3 of mask 5. Contacts already cached were found under the old rule, so all
// pairs are reset.
void PhysicsScene::ignoreLayerCollision(int a, int b, bool ignore) {
  if (!validLayer(a) || !validLayer(b))
    throw std::invalid_argument("layer must be in 0..31, got " + std::to_string(validLayer(a) ? b : a));
  uint32_t bitA = 1u << a, bitB = 1u << b;
  if (ignore) {
    layerMask_[a] &= ~bitB;
    layerMask_[b] &= ~bitA;
  } else {
    layerMask_[a] |= bitB;
    layerMask_[b] |= bitA;
  }
  resetAllPairs();
}

// A layer out of range answers false here, while ignoreLayerCollision throws for it.
bool PhysicsScene::getIgnoreLayerCollision(int a, int b) const {
  if (!validLayer(a) || !validLayer(b)) return false;
  return !((layerMask_[a] >> b) & 1u);
}

// The same key whichever way round the colliders are given: ids 7 and 3 give 7 in the upper half
// and 3 in the lower. destroyCollider takes the key apart again, so both must agree on the layout.
uint64_t PhysicsScene::pairKey(const PhysicsCollider& a, const PhysicsCollider& b) {
  uint64_t lo = std::min(a.id_, b.id_), hi = std::max(a.id_, b.id_);
  return (hi << 32) | lo;
}

// Asking for the state a pair already has changes nothing, which keeps each ignoreCount_ equal to
// the number of entries in ignored_ that name the collider.
void PhysicsScene::ignoreCollision(PhysicsCollider& a, PhysicsCollider& b, bool ignore) {
  if (&a == &b) return;
  uint64_t key = pairKey(a, b);
  bool had = ignored_.count(key) != 0;
  if (ignore == had) return;
  if (ignore) {
    ignored_.insert(key);
    ++a.ignoreCount_;
    ++b.ignoreCount_;
  } else {
    ignored_.erase(key);
    --a.ignoreCount_;
    --b.ignoreCount_;
  }
  // Cached contacts between the two holders are dropped and found again with the new rule.
  if (a.holder_ && b.holder_ && a.holder_->inWorld && b.holder_->inWorld) {
    auto* p0 = a.holder_->object->getBroadphaseHandle();
    auto* p1 = b.holder_->object->getBroadphaseHandle();
    auto* cache = bt_->world.getPairCache();
    if (btBroadphasePair* pair = cache->findPair(p0, p1)) cache->cleanOverlappingPair(*pair, &bt_->dispatcher);
  }
}

bool PhysicsScene::getIgnoreCollision(const PhysicsCollider& a, const PhysicsCollider& b) const {
  return ignored_.count(pairKey(a, b)) != 0;
}

// One mask lookup is enough because the masks are symmetric. The counts spare most pairs the
// search in the set: a pair can be listed only if both colliders have at least one ignored
// partner.
bool PhysicsScene::pairAllowed(const PhysicsCollider& a, const PhysicsCollider& b) const {
  if (!((layerMask_[a.layer_] >> b.layer_) & 1u)) return false;
  if (a.ignoreCount_ > 0 && b.ignoreCount_ > 0 && ignored_.count(pairKey(a, b))) return false;
  return true;
}

// Drops the cached contact data of the holder's pairs but leaves the pairs themselves, so the next
// step collides them again under the present rules.
void PhysicsScene::resetPairs(CollisionHolder& h) {
  if (!h.inWorld) return;
  bt_->world.getPairCache()->cleanProxyFromPairs(h.object->getBroadphaseHandle(), &bt_->dispatcher);
}

void PhysicsScene::resetAllPairs() {
  for (auto& h : holders_) resetPairs(*h);
}

// ---- holders ----

CollisionHolder& PhysicsScene::newHolder(int kind) {
  // The new holder is not in the world yet: the caller fills it, places it and adds it.
  auto h = std::make_unique<CollisionHolder>();
  h->kind = kind;
  h->scene = this;
  h->compound = std::make_unique<btCompoundShape>(true, 1);
  if (kind == CollisionHolder::kBody) {
    // Mass 1 and the empty shape only get the body started; createBody ends in refreshBody, which
    // chooses the shape and applies the mass properties. A mass of zero would make Bullet treat
    // the body as static.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &bt_->empty, btVector3(1, 1, 1));
    h->object = std::make_unique<btRigidBody>(info);
  } else {
    h->object = std::make_unique<btCollisionObject>();
    h->object->setCollisionShape(h->compound.get());
    if (kind == CollisionHolder::kTrigger) {
      // Bullet still finds the contacts but the solver does not push anything apart.
      h->object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // A trigger never falls asleep, so Bullet keeps its bounds up to date as step moves it, and
      // goes on testing it against bodies that have fallen asleep inside it.
      h->object->setActivationState(DISABLE_DEACTIVATION);
    } else {
      h->object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
  }
  // The way back from a Bullet object to its holder. The address stays good when holders_ grows,
  // since the list holds pointers.
  h->object->setUserPointer(h.get());
  holders_.push_back(std::move(h));
  return *holders_.back();
}

static void addToWorld(BulletWorld& bt, CollisionHolder& h) {
  if (h.inWorld) return;
  if (h.kind == CollisionHolder::kBody) {
    bt.world.addRigidBody(static_cast<btRigidBody*>(h.object.get()));
  } else {
    bt.world.addCollisionObject(h.object.get());
    // Marked asleep so that Bullet skips its bounds in each step and does not test it against
    // sleeping bodies.
    if (h.kind == CollisionHolder::kStatic) h.object->setActivationState(ISLAND_SLEEPING);
  }
  h.setInWorld(true);
  bt.world.updateSingleAabb(h.object.get());
}

// Bullet also drops the object's pairs and cached contacts here, so adding it again starts from
// nothing.
static void removeFromWorld(BulletWorld& bt, CollisionHolder& h) {
  if (!h.inWorld) return;
  if (h.kind == CollisionHolder::kBody) bt.world.removeRigidBody(static_cast<btRigidBody*>(h.object.get()));
  else bt.world.removeCollisionObject(h.object.get());
  h.setInWorld(false);
}

// Frees the holder, so the callers clear their own pointers to it. The compound is emptied first,
// as its child shapes belong to colliders that may live on.
void PhysicsScene::deleteHolder(CollisionHolder* h) {
  if (!h) return;
  removeFromWorld(*bt_, *h);
  while (h->compound->getNumChildShapes() > 0) h->compound->removeChildShapeByIndex(0);
  std::erase_if(holders_, [h](auto& p) { return p.get() == h; });
}

// Leaves the collider without a holder. If it was part of a body, the whole body is out of the
// world afterwards and the caller must run refreshBody to bring it back; a holder of its own is
// deleted.
void PhysicsScene::removeFromHolder(PhysicsCollider& c) {
  CollisionHolder* h = c.holder_;
  if (!h) return;
  // Contacts recorded until now belong to an earlier stay in the world: buildEvents reports no
  // Exit for them, and a new touch counts as an Enter.
  ++c.epoch_;
  if (h->kind == CollisionHolder::kBody) {
    removeFromWorld(*bt_, *h);  // re-added by refreshBody
    int index = c.childIndex_;
    h->compound->removeChildShapeByIndex(index);
    // Bullet moves the last child into the freed slot.
    h->children.erase(h->children.begin() + index);
    // Children must keep the compound's order, because contacts and ray hits name a child by its
    // index. Removing B from A, B, C, D leaves A, D, C in Bullet; erase gives A, C, D, and moving
    // D into slot 1 matches it. If the last child was removed, nothing has to move.
    if (index < static_cast<int>(h->children.size())) {
      PhysicsCollider* moved = h->children.back();
      h->children.pop_back();
      h->children.insert(h->children.begin() + index, moved);
    }
    for (size_t i = 0; i < h->children.size(); ++i) h->children[i]->childIndex_ = static_cast<int>(i);
  } else {
    deleteHolder(h);
  }
  c.holder_ = nullptr;
  c.childIndex_ = -1;
}

// Takes the collider out of its holder, builds its shape anew and places it by its present state:
// a solid on a body joins the body's compound, a trigger or a collider without a body gets its own
// holder, and a disabled or dead one gets none. Changes to shape, body, trigger state or enabled
// state all come through here.
void PhysicsScene::rebuildCollider(PhysicsCollider& c) {
  // Read before removeFromHolder clears it. When attachCollider has already switched body_, the
  // holder is the last link to the former body.
  PhysicsBody* oldBody = c.holder_ && c.holder_->kind == CollisionHolder::kBody ? c.holder_->body : nullptr;
  removeFromHolder(c);
  // The former shape is freed by this assignment, so it must have left its compound first.
  c.bt_ = buildShape(c.shape_, c.body_ != nullptr);
  btCollisionShape& shape = *c.bt_->shape;
  shape.setUserPointer(&c);
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  // The other kinds are centred on their own origin; a mesh may lie anywhere, so the middle of its
  // bounds is used.
  c.volumeCentre_ = c.shape_.kind == ColliderShape::Kind::Mesh ? fromBt((lo + hi) * 0.5f) : Vector3{};

  bool bodyEnabled = c.body_ && !c.body_->dead_ && c.body_->holder_;
  if (c.enabled_ && !c.dead_) {
    if (c.body_ && !c.trigger_) {
      CollisionHolder& h = *c.body_->holder_;
      // The compound changes only while the body is out of the world; refreshBody at the end puts
      // it back.
      removeFromWorld(*bt_, h);
      c.holder_ = &h;
      c.childIndex_ = static_cast<int>(h.children.size());
      h.children.push_back(&c);
      h.compound->addChildShape(btTransform::getIdentity(), &shape);
    } else {
      CollisionHolder& h = newHolder(c.trigger_ ? CollisionHolder::kTrigger : CollisionHolder::kStatic);
      h.body = c.body_;
      h.children.push_back(&c);
      c.holder_ = &h;
      c.childIndex_ = 0;
      h.compound->addChildShape(btTransform::getIdentity(), &shape);
      h.object->setWorldTransform(toBt(c.worldPose()));
      btCollisionObject& o = *h.object;
      o.setFriction(c.material_.friction);
      o.setRestitution(c.material_.bounciness);
      if (!c.body_ || bodyEnabled) addToWorld(*bt_, h);
    }
  }
  // The former body was taken out of the world when it lost this child, and would stay out without
  // this.
  if (oldBody && oldBody != c.body_) refreshBody(*oldBody);
  if (c.body_) refreshBody(*c.body_);
}

// Brings a body's Bullet object in line with its colliders, materials and mass. This is done
// outside the world, because Bullet keeps contacts and bounds made for the old shape; a disabled
// body is updated but not put back.
void PhysicsScene::refreshBody(PhysicsBody& body) {
  if (body.dead_ || !body.holder_) return;
  CollisionHolder& h = *body.holder_;
  auto* rb = static_cast<btRigidBody*>(h.object.get());
  removeFromWorld(*bt_, h);
  rb->setCollisionShape(h.children.empty() ? static_cast<btCollisionShape*>(&bt_->empty) : h.compound.get());
  float friction = 0, restitution = 0;
  for (auto* c : h.children) {
    friction += c->material_.friction;
    restitution = std::max(restitution, c->material_.bounciness);
  }
  // A body has a single friction and bounciness for all its colliders: the mean friction and the
  // highest bounciness. Frictions 0.2 and 0.6 give 0.4. Without colliders the fixed value also
  // avoids dividing by zero.
  rb->setFriction(h.children.empty() ? 0.6f : friction / h.children.size());
  rb->setRestitution(restitution);
  body.applyMassProperties();
  if (body.enabled_) {
    addToWorld(*bt_, h);
    // Must follow the add, since Bullet writes the world's gravity into a moving body as it takes
    // it in.
    body.applyGravity();
  }
}

// ---- bodies ----

PhysicsBody& PhysicsScene::createBody(const PhysicsPose& pose, float mass) {
  auto b = std::unique_ptr<PhysicsBody>(new PhysicsBody());
  b->scene_ = this;
  CollisionHolder& h = newHolder(CollisionHolder::kBody);
  h.body = b.get();
  b->holder_ = &h;
  // Zero, negative, infinite and NaN masses all end up at the smallest mass; a zero passed on
  // would turn the body static in Bullet.
  b->mass_ = std::isfinite(mass) && mass > 1e-7f ? mass : 1e-7f;
  auto* rb = static_cast<btRigidBody*>(h.object.get());
  rb->setWorldTransform(toBt(pose));
  // Bullet keeps a second transform for interpolation, which would otherwise still be at the
  // origin.
  rb->setInterpolationWorldTransform(toBt(pose));
  // Below 0.05 metres per second and 0.05 radians per second a body may fall asleep.
  rb->setSleepingThresholds(0.05f, 0.05f);
  PhysicsBody& ref = *b;
  bodies_.push_back(std::move(b));
  refreshBody(ref);
  return ref;
}

void PhysicsScene::setBodyEnabled(PhysicsBody& body, bool enabled) {
  if (body.dead_ || body.enabled_ == enabled) return;
  body.enabled_ = enabled;
  if (!enabled) {
    removeFromWorld(*bt_, *body.holder_);
    for (auto* c : body.colliders_)
      if (c->holder_ && c->holder_->kind == CollisionHolder::kTrigger) {
        // The trigger leaves its touches behind silently: with a new epoch no Exit is reported for
        // them.
        ++c->epoch_;
        removeFromWorld(*bt_, *c->holder_);
      }
  } else {
    for (auto* c : body.colliders_)
      if (c->holder_ && c->holder_->kind == CollisionHolder::kTrigger) {
        // While out of the world the trigger was passed over by step, so it has to catch up with
        // the body before it returns.
        c->holder_->object->setWorldTransform(toBt(c->worldPose()));
        addToWorld(*bt_, *c->holder_);
      }
    refreshBody(body);
  }
}

// The body's colliders survive it: they are detached and stay where they are as colliders of the
// world. The body itself is freed at the end, or later if an outer dispatch is still running, so
// the reference must not be used afterwards.
void PhysicsScene::destroyBody(PhysicsBody& body) {
  if (body.dead_) return;
  PhysicsPose pose = body.pose();
  // The wheels and joints go first; the lists they are in are compacted only at the end.
  beginDispatch();
  for (auto& w : wheels_)
    if (w->body_ == &body) destroyWheel(*w);
  for (auto& j : joints_) {
    if (j->dead_) continue;
    if (j->body_ == &body) {
      destroyJoint(*j);
    } else if (j->connected_ == &body) {
      // A joint that only has this body as its other end is kept and built again against the
      // world.
      j->connected_ = nullptr;
      j->build();
    }
  }
  // A copy, because attachCollider erases from body.colliders_ during the loop.
  std::vector<PhysicsCollider*> attached = body.colliders_;
  for (auto* c : attached) attachCollider(*c, nullptr, pose * c->pose_);
  // Not earlier: detaching a solid collider refreshes the body, which puts it back into the world.
  removeFromWorld(*bt_, *body.holder_);
  body.dead_ = true;
  body.user_ = nullptr;
  graveyardDirty_ = true;
  endDispatch();
}

// ---- colliders ----

PhysicsCollider& PhysicsScene::createCollider(const ColliderShape& shape, const PhysicsPose& pose, int layer,
                                              bool trigger) {
  // Both checks come before anything is created, so a throw leaves the scene as it was.
  if (auto err = shape.validate(); !err.empty()) throw std::invalid_argument(err);
  if (!validLayer(layer)) throw std::invalid_argument("layer must be in 0..31, got " + std::to_string(layer));
  auto c = std::unique_ptr<PhysicsCollider>(new PhysicsCollider());
  c->scene_ = this;
  c->id_ = nextId_++;
  c->shape_ = shape;
  c->layer_ = layer;
  c->trigger_ = trigger;
  c->pose_ = pose;
  PhysicsCollider& ref = *c;
  colliders_.push_back(std::move(c));
  rebuildCollider(ref);
  return ref;
}

// The pose is relative to the body, or in world space when there is none; a dead body counts as
// none. With the same body and a holder the collider is only moved, otherwise it is rebuilt.
void PhysicsScene::attachCollider(PhysicsCollider& c, PhysicsBody* body, const PhysicsPose& pose) {
  if (c.dead_) return;
  if (body && body->dead_) body = nullptr;
  if (c.body_ != body) {
    if (c.body_) std::erase(c.body_->colliders_, &c);
    if (body) body->colliders_.push_back(&c);
  }
  PhysicsBody* old = c.body_;
  c.body_ = body;
  c.pose_ = pose;
  if (old != body || !c.holder_) {
    rebuildCollider(c);
  } else {
    setColliderPose(c, pose);
  }
}

// The collider leaves the world at once, but the object lives until the graveyard is flushed, so
// that events being dispatched can still point to it. Outside a dispatch that happens before this
// returns, and the reference is then invalid.
void PhysicsScene::destroyCollider(PhysicsCollider& c) {
  if (c.dead_) return;
  // Ignored pairs naming this collider go too, and each partner's count drops with them, or
  // pairAllowed would keep searching the set for nothing.
  for (auto it = ignored_.begin(); it != ignored_.end();) {
    uint32_t lo = static_cast<uint32_t>(*it), hi = static_cast<uint32_t>(*it >> 32);
    if (lo == c.id_ || hi == c.id_) {
      uint32_t other = lo == c.id_ ? hi : lo;
      for (auto& o : colliders_)
        if (o->id_ == other) --o->ignoreCount_;
      it = ignored_.erase(it);
    } else {
      ++it;
    }
  }
  c.ignoreCount_ = 0;
  PhysicsBody* body = c.body_;
  c.dead_ = true;
  c.user_ = nullptr;
  removeFromHolder(c);
  if (body) {
    std::erase(body->colliders_, &c);
    c.body_ = nullptr;
    refreshBody(*body);
  }
  graveyardDirty_ = true;
  if (!dispatching_) flushGraveyard();
}

void PhysicsScene::setColliderEnabled(PhysicsCollider& c, bool enabled) {
  if (c.dead_ || c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  rebuildCollider(c);
}

// A rebuild is needed because a solid on a body shares the body's compound, while a trigger has
// its own holder.
void PhysicsScene::setColliderTrigger(PhysicsCollider& c, bool trigger) {
  if (c.dead_ || c.trigger_ == trigger) return;
  c.trigger_ = trigger;
  rebuildCollider(c);
}

void PhysicsScene::setColliderLayer(PhysicsCollider& c, int layer) {
  if (!validLayer(layer)) throw std::invalid_argument("layer must be in 0..31, got " + std::to_string(layer));
  if (c.dead_ || c.layer_ == layer) return;
  c.layer_ = layer;
  // Layers are looked at per child pair, so the collider can stay in place and only cached
  // contacts are dropped. On a body this covers the contacts of its other solid colliders as well.
  if (c.holder_) resetPairs(*c.holder_);
}

void PhysicsScene::setColliderShape(PhysicsCollider& c, const ColliderShape& shape) {
  if (auto err = shape.validate(); !err.empty()) throw std::invalid_argument(err);
  if (c.dead_) return;
  c.shape_ = shape;
  rebuildCollider(c);
}

void PhysicsScene::setColliderMaterial(PhysicsCollider& c, const PhysicsMaterial& m) {
  if (c.dead_) return;
  c.material_ = m;
  if (!c.holder_) return;
  if (c.holder_->kind == CollisionHolder::kBody) {
    // Friction and bounciness are mixed over all of the body's colliders, so the mix has to be
    // made again.
    refreshBody(*c.body_);
  } else {
    c.holder_->object->setFriction(m.friction);
    c.holder_->object->setRestitution(m.bounciness);
  }
}

void PhysicsScene::setColliderPose(PhysicsCollider& c, const PhysicsPose& pose) {
  if (c.dead_) return;
  c.pose_ = pose;
  if (!c.holder_) return;
  if (c.holder_->kind == CollisionHolder::kBody) {
    refreshBody(*c.body_);  // child frames depend on the centre of mass
  } else {
    c.holder_->object->setWorldTransform(toBt(c.worldPose()));
    // A static collider is marked asleep, so Bullet would not move its bounds by itself.
    if (c.holder_->inWorld) bt_->world.updateSingleAabb(c.holder_->object.get());
  }
}

// ---- joints and wheels ----

PhysicsJoint& PhysicsScene::addJoint(PhysicsBody& body, PhysicsBody* connected, PhysicsJoint::Kind kind,
                                     const HingeSettings* hinge, const ConfigurableSettings* config) {
  auto j = std::unique_ptr<PhysicsJoint>(new PhysicsJoint());
  j->scene_ = this;
  j->kind_ = kind;
  j->body_ = &body;
  j->connected_ = connected;
  // Stored before build, which takes no arguments and has only the joint to read from. The
  // settings of the other kind keep their defaults.
  if (hinge) j->hinge_ = *hinge;
  if (config) j->config_ = *config;
  PhysicsJoint& ref = *j;
  joints_.push_back(std::move(j));
  ref.build();
  return ref;
}

PhysicsJoint& PhysicsScene::createHinge(PhysicsBody& body, PhysicsBody* connected, const HingeSettings& s) {
  return addJoint(body, connected, PhysicsJoint::Kind::Hinge, &s, nullptr);
}

PhysicsJoint& PhysicsScene::createConfigurable(PhysicsBody& body, PhysicsBody* connected,
                                               const ConfigurableSettings& s) {
  return addJoint(body, connected, PhysicsJoint::Kind::Configurable, nullptr, &s);
}

// The constraint goes at once; the joint object stays until the flush, so a loop over joints_
// inside a dispatch is not disturbed.
void PhysicsScene::destroyJoint(PhysicsJoint& joint) {
  if (joint.dead_) return;
  joint.release();
  joint.dead_ = true;
  graveyardDirty_ = true;
  if (!dispatching_) flushGraveyard();
}

PhysicsWheel& PhysicsScene::createWheel(PhysicsBody& body, const WheelSettings& s) {
  auto w = std::unique_ptr<PhysicsWheel>(new PhysicsWheel());
  w->scene_ = this;
  w->body_ = &body;
  w->settings_ = s;
  w->extension_ = s.suspensionDistance;
  body.setNeverSleep(true);
  PhysicsWheel& ref = *w;
  wheels_.push_back(std::move(w));
  return ref;
}

void PhysicsScene::destroyWheel(PhysicsWheel& wheel) {
  if (wheel.dead_) return;
  wheel.dead_ = true;
  wheel.user_ = nullptr;
  graveyardDirty_ = true;
  if (!dispatching_) flushGraveyard();
}

// ---- stepping ----

void PhysicsScene::step(float dt) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  ++stepCount_;
  for (auto& b : bodies_) {
    if (b->dead_ || !b->enabled_) continue;
    auto* rb = CollisionHolder::rigidBodyOf(*b);
    // Taken before the solver runs, because contacts change the velocity and events should report
    // the speed at which the colliders met.
    b->preStepVelocity_ = fromBt(rb->getLinearVelocity());
    // Damping is worked out for a given step length, so it is applied again only when that length
    // changes.
    if (b->dampingDt_ != dt) b->applyDamping(dt);
  }
  // Triggers riding on bodies follow them.
  for (auto& h : holders_) {
    if (h->kind != CollisionHolder::kTrigger || !h->body || !h->inWorld) continue;
    // A trigger's holder has exactly one child, placed there by rebuildCollider.
    h->object->setWorldTransform(toBt(h->children[0]->worldPose()));
  }
  for (auto& j : joints_)
    if (!j->dead_) j->preStep(dt);
  // Wheels: count the active ones per body to share the body's weight.
  for (auto& w : wheels_) {
    if (w->dead_ || !w->enabled_ || w->body_->dead_ || !w->body_->enabled_) continue;
    int count = 0;
    for (auto& o : wheels_)
      if (o->body_ == w->body_ && !o->dead_ && o->enabled_) ++count;
    w->update(dt, gravity_.magnitude(), count);
  }
  // With 0 substeps Bullet makes exactly one step of length dt, without splitting it or carrying
  // time over to the next call.
  bt_->world.stepSimulation(dt, 0, dt);
  for (auto& b : bodies_) {
    if (b->dead_ || !b->enabled_ || b->kinematic_) continue;
    auto* rb = CollisionHolder::rigidBodyOf(*b);
    btVector3 w = rb->getAngularVelocity();
    float max = b->maxAngularVelocity_;
    // Scales the spin down and keeps its axis: a limit of 7 and a speed of 14 give a factor of
    // 0.5. Comparing squares saves the root for bodies within the limit.
    if (w.length2() > max * max) rb->setAngularVelocity(w * (max / w.length()));
    b->asleepAfterStep_ = rb->getActivationState() == ISLAND_SLEEPING;
  }
  lastDt_ = dt;
  // Events come from comparing the new pairs with the last step's, so collecting has to come
  // first.
  collectPairs();
  buildEvents();
}

// Reads Bullet's manifolds into points_, sorts their keys in order_ and merges neighbours with
// equal keys into current_, one record per pair in ascending key order.
void PhysicsScene::collectPairs() {
  points_.clear();
  int n = bt_->dispatcher.getNumManifolds();
  // At most four points a manifold: room for twice that, so that the buffers grow only when the
  // world has far more manifolds than before, not with every new high of touching points.
  if (const size_t most = static_cast<size_t>(n) * 4; points_.capacity() < most) {
    points_.reserve(most * 2);
    order_.reserve(most * 2);
    current_.reserve(most * 2);
  }
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = bt_->dispatcher.getManifoldByIndexInternal(i);
    int points = m->getNumContacts();
    if (points == 0) continue;
    auto* h0 = CollisionHolder::of(m->getBody0());
    auto* h1 = CollisionHolder::of(m->getBody1());
    if (!h0 || !h1) continue;
    bool trigger = h0->kind == CollisionHolder::kTrigger || h1->kind == CollisionHolder::kTrigger;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      // The distance is negative when shapes overlap. At a gap of 0.005 a solid pair is reported,
      // while a trigger has to be reached or entered.
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      PhysicsCollider* c0 = h0->childAt(pt.m_index0);
      PhysicsCollider* c1 = h1->childAt(pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      Vector3 normal = fromBt(pt.m_normalWorldOnB);
      // The lower id becomes a, as in pairKey. Bullet's normal points from its second object to
      // its first, so it turns with the swap and points from b towards a either way.
      if (c0->id_ > c1->id_) {
        std::swap(c0, c1);
        normal = -normal;
      }
      PhysicsContact contact{};
      Vector3 impulse{};
      if (!trigger) {
        contact = {fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), normal, pt.getDistance()};
        // The push that a received along the normal; b received the opposite.
        impulse = normal * pt.getAppliedImpulse();
      }
      points_.push_back({pairKey(*c0, *c1), c0, c1, c0->epoch_, c1->epoch_, trigger, contact, impulse});
    }
  }
  // The points in pair order: the keys are sorted with their places, not the records themselves.
  order_.clear();
  for (uint32_t i = 0; i < points_.size(); ++i) order_.push_back({points_[i].key, i});
  std::sort(order_.begin(), order_.end(), [](const PointOrder& x, const PointOrder& y) { return x.key < y.key; });
  // Merge the points of each pair.
  current_.clear();
  for (const PointOrder& o : order_) {
    const PointRecord& src = points_[o.index];
    // After sorting, the points of a pair are next to each other, so looking at the last record is
    // enough.
    if (!current_.empty() && current_.back().key == src.key) {
      PairRecord& dst = current_.back();
      // A trigger pair only needs to exist; further points add nothing.
      if (src.trigger) continue;
      dst.impulse += src.impulse;
      if (dst.contactCount < 4) dst.contacts[dst.contactCount++] = src.contact;
      continue;
    }
    PairRecord& dst = current_.emplace_back();
    dst.key = src.key;
    dst.a = src.a;
    dst.b = src.b;
    dst.epochA = src.epochA;
    dst.epochB = src.epochB;
    dst.trigger = src.trigger;
    if (!src.trigger) {
      dst.contacts[0] = src.contact;
      dst.contactCount = 1;
      dst.impulse = src.impulse;
    }
  }
}

// Walks the two sorted lists side by side. With previous keys 3 and 5 and current keys 5 and 8 it
// reports Exit for 3, Stay for 5 and Enter for 8. Without the sorting in collectPairs the same
// pair could be seen as both ended and begun.
void PhysicsScene::buildEvents() {
  events_.clear();
  auto emit = [this](const PairRecord& r, PhysicsEvent::Phase phase) {
    PhysicsEvent& e = events_.emplace_back();
    e.phase = phase;
    e.trigger = r.trigger;
    e.a = r.a;
    e.b = r.b;
    if (phase != PhysicsEvent::Phase::Exit) {
      e.contacts = r.contacts;
      e.contactCount = r.contactCount;
      e.impulse = r.impulse;
      // A collider without a body counts as standing still. The result is the linear velocity of a
      // as seen from b.
      Vector3 va = r.a->body_ ? r.a->body_->preStepVelocity_ : Vector3{};
      Vector3 vb = r.b->body_ ? r.b->body_->preStepVelocity_ : Vector3{};
      e.relativeVelocity = va - vb;
    }
  };
  // An exit is only reported while both colliders are still in the world since the pair began.
  auto stillThere = [](const PairRecord& r) {
    return !r.a->dead_ && !r.b->dead_ && r.a->epoch_ == r.epochA && r.b->epoch_ == r.epochB && r.a->holder_ &&
           r.b->holder_;
  };
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (i == previous_.size() || (j < current_.size() && current_[j].key < previous_[i].key)) {
      emit(current_[j++], PhysicsEvent::Phase::Enter);
    } else if (j == current_.size() || previous_[i].key < current_[j].key) {
      if (stillThere(previous_[i])) emit(previous_[i], PhysicsEvent::Phase::Exit);
      ++i;
    } else {
      const PairRecord& p = previous_[i];
      const PairRecord& c = current_[j];
      // Same key but another epoch means that a collider left its holder and came back between two
      // steps. The old record then fails stillThere, so only the Enter is reported.
      if (p.epochA == c.epochA && p.epochB == c.epochB && p.trigger == c.trigger) {
        emit(c, PhysicsEvent::Phase::Stay);
      } else {
        if (stillThere(p)) emit(p, PhysicsEvent::Phase::Exit);
        emit(c, PhysicsEvent::Phase::Enter);
      }
      ++i;
      ++j;
    }
  }
  // This step's pairs become the previous ones; the other buffer is reused and cleared by the next
  // collectPairs.
  std::swap(previous_, current_);
}

// Dispatches may nest, and only the end of the outermost one frees anything. An end without a
// begin leaves the counter at zero.
void PhysicsScene::endDispatch() {
  if (dispatching_ > 0) --dispatching_;
  if (!dispatching_ && graveyardDirty_) flushGraveyard();
}

// Pair records and events hold plain pointers, so they must be dropped before the collider is
// freed.
void PhysicsScene::purge(PhysicsCollider& c) {
  auto touches = [&c](const PairRecord& r) { return r.a == &c || r.b == &c; };
  std::erase_if(previous_, touches);
  std::erase_if(current_, touches);
  std::erase_if(events_, [&c](const PhysicsEvent& e) { return e.a == &c || e.b == &c; });
}

// Purges the records of dead colliders, then frees colliders, joints and wheels, and last the
// bodies with their holders, so that no joint outlives the rigid body it refers to.
void PhysicsScene::flushGraveyard() {
  graveyardDirty_ = false;
  for (auto& c : colliders_)
    if (c->dead_) purge(*c);
  std::erase_if(colliders_, [](auto& c) { return c->dead_; });
  std::erase_if(joints_, [](auto& j) { return j->dead_; });
  std::erase_if(wheels_, [](auto& w) { return w->dead_; });
  for (auto& b : bodies_)
    if (b->dead_ && b->holder_) {
      deleteHolder(b->holder_);
      b->holder_ = nullptr;
    }
  std::erase_if(bodies_, [](auto& b) { return b->dead_; });
}

// ---- queries ----

namespace {
// Keeps the nearest hit that passes the mask. A holder with a single box is answered in
// needsCollision, which then tells Bullet to skip it; everything else is cast by Bullet and
// arrives in addSingleResult. Both ways end in take. The caller must set from and to, as the box
// test reads them.
struct ClosestRay final : btCollisionWorld::RayResultCallback {
  uint32_t mask = PhysicsScene::kAllLayers;
  bool hitTriggers = true;
  const btCollisionObject* skip = nullptr;
  // The answer so far (with m_closestHitFraction and m_collisionObject). Mutable: a lone box is
  // answered while Bullet asks whether it needs testing.
  mutable PhysicsCollider* collider = nullptr;
  mutable btVector3 normal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    auto* h = CollisionHolder::of(o);
    if (!h || o == skip) return false;
    if (!hitTriggers && h->kind == CollisionHolder::kTrigger) return false;
    return !answeredExactly(*h, *o);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    auto* h = CollisionHolder::of(r.m_collisionObject);
    // For a compound Bullet passes the index of the child in m_triangleIndex; without shape info
    // the first child is meant.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    PhysicsCollider* c = h ? h->childAt(index) : nullptr;
    // Returning the present fraction leaves the search as it was, so colliders behind this one can
    // still be hit.
    if (!c || !((mask >> c->layer()) & 1u)) return m_closestHitFraction;
    float fraction = r.m_hitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (c->shape().kind == ColliderShape::Kind::Box) exactBoxHit(*c, fraction, n);
    return take(*r.m_collisionObject, *c, fraction, n);
  }

  btScalar take(const btCollisionObject& o, PhysicsCollider& c, float fraction, const btVector3& n) const {
    // The fraction starts at 1, so a surface exactly at the ray's end is not a hit, and of two
    // equal hits the first one stays.
    if (fraction >= m_closestHitFraction) return m_closestHitFraction;
    // Bullet's own results come through a non-const path; the fields are the callback's.
    auto& self = const_cast<ClosestRay&>(*this);
    self.m_closestHitFraction = fraction;
    self.m_collisionObject = &o;
    collider = &c;
    normal = n;
    return fraction;
  }

  // A holder of one box that the ray does not start inside gets the exact answer here, the
  // one addSingleResult would put in place of Bullet's convex cast: without the cast.
  bool answeredExactly(const CollisionHolder& h, const btCollisionObject& o) const {
    if (h.children.size() != 1) return false;
    PhysicsCollider& c = *h.children[0];
    if (c.shape().kind != ColliderShape::Kind::Box) return false;
    float fraction = 1;
    btVector3 n{0, 0, 0};
    switch (boxHit(c, fraction, n)) {
      case BoxRay::StartsInside: return false;
      // True here means that the question is settled, not that there was a hit, so Bullet does no
      // cast.
      case BoxRay::Misses: return true;
      case BoxRay::Hits: break;
    }
    // A box on a layer outside the mask is not recorded, yet still needs no cast.
    if ((mask >> c.layer()) & 1u) take(o, c, fraction, n);
    return true;
  }

  // Bullet's convex cast finds where a ray meets a box only to within a small share of the box's
  // size: centimetres on a ground plate hundreds of metres across, enough to shake a wheel's
  // suspension. Boxes get the exact answer (a ray starting inside keeps Bullet's).
  void exactBoxHit(const PhysicsCollider& c, float& fraction, btVector3& n) const {
    float exact = fraction;
    btVector3 exactNormal = n;
    if (boxHit(c, exact, exactNormal) != BoxRay::Hits) return;
    fraction = exact;
    n = exactNormal;
  }

  enum class BoxRay { Hits, Misses, StartsInside };
  // Clips the ray against the three pairs of faces in the box's own frame, with fractions from 0
  // to 1. For a box of half size 1 at the origin and a ray from (0, 5, 0) to (0, -5, 0), y gives
  // 0.6 and 0.4, swapped to enter at 0.4 and leave at 0.6; the ray goes down, so the normal is (0,
  // 1, 0). The outputs are written only on a hit.
  BoxRay boxHit(const PhysicsCollider& c, float& fraction, btVector3& n) const {
    const PhysicsPose pose = c.worldPose();
    const Quaternion inv = Quaternion::inverse(pose.rotation);
    const Vector3 o = inv * (fromBt(from) - pose.position);
    const Vector3 d = inv * (fromBt(to) - fromBt(from));
    const Vector3 half = c.shape().size * 0.5f;
    // Starting from 0 and 1 limits the test to the ray itself: a box behind the start makes leave
    // negative, one past the end makes enter exceed 1, and both count as misses.
    float enter = 0, leave = 1;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
      const float oi = i == 0 ? o.x : i == 1 ? o.y : o.z;
      const float di = i == 0 ? d.x : i == 1 ? d.y : d.z;
      const float hi = i == 0 ? half.x : i == 1 ? half.y : half.z;
      // Parallel to these faces: dividing would blow up, and the ray either stays between them all
      // the way or never gets there.
      if (std::fabs(di) < 1e-12f) {
        if (std::fabs(oi) > hi) return BoxRay::Misses;
        continue;
      }
      float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > enter) {
        enter = t1;
        axis = i;
        sign = di > 0 ? -1.0f : 1.0f;
      }
      leave = std::min(leave, t2);
      if (enter > leave) return BoxRay::Misses;
    }
    // No face was crossed after the start, so the ray begins inside the box or on its surface.
    if (axis < 0) return BoxRay::StartsInside;
    Vector3 local{};
    (axis == 0 ? local.x : axis == 1 ? local.y : local.z) = sign;
    fraction = enter;
    n = toBt(pose.rotation * local);
    return BoxRay::Hits;
  }

  btVector3 from{0, 0, 0}, to{0, 0, 0};
};
}  // namespace

// Returns false for a zero direction or a distance that is not positive, NaN included. The hit is
// written only when something was found.
bool PhysicsScene::raycast(Vector3 origin, Vector3 direction, float maxDistance, PhysicsRayHit& hit, uint32_t mask,
                           bool hitTriggers) const {
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  // Keeps the end point finite when the caller passes an infinite distance.
  float length = std::min(maxDistance, 1.0e5f);
  btVector3 from = toBt(origin), to = toBt(origin + dir * length);
  ClosestRay cb;
  cb.mask = mask;
  cb.hitTriggers = hitTriggers;
  cb.from = from;
  cb.to = to;
  bt_->world.rayTest(from, to, cb);
  if (!cb.collider) return false;
  // The fraction is a share of the shortened length: 0.25 of 20 metres is 5.
  hit.distance = cb.m_closestHitFraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = fromBt(cb.normal.safeNormalize());
  hit.collider = cb.collider;
  return true;
}

// Wheels use the same query, skipping their own body and every trigger.
bool wheelRaycast(const PhysicsScene& scene, const btCollisionObject* own, Vector3 origin, Vector3 dir, float length,
                  uint32_t mask, PhysicsRayHit& hit) {
  // The direction is not normalized here, so it has to be a unit vector for length and the
  // reported distance to be in metres.
  ClosestRay cb;
  cb.mask = mask;
  cb.hitTriggers = false;
  cb.skip = own;
  cb.from = toBt(origin);
  cb.to = toBt(origin + dir * length);
  CollisionHolder::worldOf(scene).rayTest(cb.from, cb.to, cb);
  if (!cb.collider) return false;
  hit.distance = cb.m_closestHitFraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = fromBt(cb.normal.safeNormalize());
  hit.collider = cb.collider;
  return true;
}

}  // namespace platform
