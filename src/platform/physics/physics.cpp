/*
 * Mirrors a world's physics components into a backend scene, steps it and carries the results
 * back. Components register here and are only listed; sync() then creates or updates their backend
 * objects, bodies first because colliders, joints and wheels attach to them. A fixed step runs
 * sync, simulation, transform write-back and event dispatch in that order. Components hold raw
 * pointers to backend objects, so whatever destroys one must also clear the pointer. Changes to
 * registration set dirty_, which makes the next raycast sync first.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace platform {

namespace {

bool samePose(const PhysicsPose& a, const PhysicsPose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

// A pose relative to a moving body is recomputed from transforms every step; rounding must not
// count as a move.
bool nearlySamePose(const PhysicsPose& a, const PhysicsPose& b) {
  // The squared distance limit means moves under 0.00001 units are ignored. The absolute value is
  // needed because q and -q are the same rotation.
  return (a.position - b.position).sqrMagnitude() < 1e-10f &&
         std::fabs(Quaternion::dot(a.rotation, b.rotation)) > 1 - 1e-7f;
}

// A root object's world pose is its local one (the same numbers Transform works out).
PhysicsPose worldPose(const Transform& t) {
  if (!t.gameObject().parent()) return {t.localPosition(), t.localRotation()};
  return {t.position(), t.rotation()};
}
Vector3 lossyScale(const Transform& t) { return t.gameObject().parent() ? t.lossyScale() : t.localScale(); }

// A point of `object` (in its own frame) in the unscaled frame of `bodyObject` above it. For a
// direct child of a root object the point comes from the local transforms alone, so that it
// holds still while the two move together (through the world and back it shifts by rounding
// from step to step).
Vector3 wheelCentre(const GameObject& object, Vector3 point, const GameObject& bodyObject) {
  const Transform& t = object.transform();
  if (object.parent() == &bodyObject && !bodyObject.parent()) {
    const Vector3 inParent = t.localRotation() * Vector3::scale(point, t.localScale()) + t.localPosition();
    // The result is in the body's unscaled frame, so the body's scale is multiplied in: a wheel at
    // local (0, 1, 0) under a body scaled by 2 lands at (0, 2, 0).
    return Vector3::scale(inParent, bodyObject.transform().localScale());
  }
  return worldPose(bodyObject.transform()).inverseTransformPoint(t.transformPoint(point));
}

bool live(const Component& c) { return !c.destroyed() && c.isActiveAndEnabled(); }

template <class T>
void addOnce(std::vector<T*>& v, T* item) {
  // Enabling a component again calls add() a second time, and a duplicate entry would be synced
  // twice per step.
  if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
}

// Callbacks go to every component of the collider's object and, when the body sits on another
// object, of the body's object too; components known not to handle the callback are skipped.
template <class Fn>
void sendTo(Collider& self, ContactCallback which, Fn fn) {
  GameObject& own = self.gameObject();
  auto each = [&fn, which](GameObject& g) {
    // Indexed, with the size read on each pass, because a callback may add components while the
    // loop runs.
    for (size_t i = 0; i < g.components().size(); ++i) {
      Component* c = g.components()[i].get();
      // The destroyed check is made just before each call, as an earlier callback may have
      // destroyed this component.
      if (c && c->handles(which) && !c->destroyed()) fn(*c);
    }
  };
  each(own);
  // Looked up after the object's own callbacks have run, so it reflects any change they made to
  // the hierarchy.
  Rigidbody* body = self.attachedRigidbody();
  if (body && &body->gameObject() != &own) each(body->gameObject());
}

ContactCallback callbackFor(const PhysicsEvent& e) {
  const int base =
      e.trigger ? static_cast<int>(ContactCallback::TriggerEnter) : static_cast<int>(ContactCallback::CollisionEnter);
  // Relies on the phases being numbered from zero as enter, stay, exit, and on the callbacks of
  // each family following one another in that order.
  return static_cast<ContactCallback>(base + static_cast<int>(e.phase));
}

// The user pointer is set from a Collider in syncCollider(), so it must be cast back to exactly
// that type.
Collider* colliderOf(PhysicsCollider* c) { return c ? static_cast<Collider*>(c->user()) : nullptr; }

void fillCollision(Collision& out, Collider& self, Collider& other, const PhysicsEvent& e, bool selfIsA) {
  out.collider = &other;
  out.gameObject = &other.gameObject();
  out.rigidbody = other.attachedRigidbody();
  out.transform = out.rigidbody ? &out.rigidbody->transform() : &other.transform();
  // The event is stored from side A's point of view. An impulse of (0, 5, 0) reaches A as it is
  // and B as (0, -5, 0); normals and relative velocity flip the same way.
  float sign = selfIsA ? 1.0f : -1.0f;
  out.relativeVelocity = e.relativeVelocity * sign;
  out.impulse = e.impulse * sign;
  out.contactCount = e.contactCount;
  // The count must not exceed the four entries of contactBuffer.
  for (int i = 0; i < e.contactCount; ++i) {
    out.contactBuffer[static_cast<size_t>(i)] = {e.contacts[static_cast<size_t>(i)].point,
                                                 e.contacts[static_cast<size_t>(i)].normal * sign,
                                                 e.contacts[static_cast<size_t>(i)].separation, &self, &other};
  }
}

}  // namespace

Physics::Physics(World& world) : WorldSystem(world) {
  bodies_.reserve(64);
  colliders_.reserve(64);
}

Physics::~Physics() {
  // Components may outlive this system; with physics_ null their destructors no longer call into
  // it. The comma makes both assignments the loop body.
  for (auto* c : colliders_) c->physics_ = nullptr, c->handle_ = nullptr;
  for (auto* r : bodies_) r->physics_ = nullptr, r->body_ = nullptr;
  for (auto* j : hinges_) j->physics_ = nullptr, j->joint_ = nullptr;
  for (auto* j : configurables_) j->physics_ = nullptr, j->joint_ = nullptr;
  for (auto* w : wheels_) w->physics_ = nullptr, w->wheel_ = nullptr;
}

// ---- registration ----

void Physics::add(Collider& c) {
  c.physics_ = this;
  // No backend object is made here; that waits for sync(), when the component's fields, object and
  // body are read together.
  addOnce(colliders_, &c);
  dirty_ = true;
}
void Physics::add(Rigidbody& r) {
  r.physics_ = this;
  addOnce(bodies_, &r);
  dirty_ = true;
}
void Physics::add(HingeJoint& j) {
  j.physics_ = this;
  addOnce(hinges_, &j);
  dirty_ = true;
}
void Physics::add(ConfigurableJoint& j) {
  j.physics_ = this;
  addOnce(configurables_, &j);
  dirty_ = true;
}
void Physics::add(WheelCollider& w) {
  w.physics_ = this;
  addOnce(wheels_, &w);
  dirty_ = true;
}

void Physics::remove(Collider& c) {
  std::erase(colliders_, &c);
  // Destroyed through the handle before the pointer is cleared; the component then holds nothing
  // from the scene.
  if (c.handle_) scene_.destroyCollider(*c.handle_);
  c.handle_ = nullptr;
  c.physics_ = nullptr;
  dirty_ = true;
}
void Physics::remove(Rigidbody& r) {
  std::erase(bodies_, &r);
  // Joints and wheels on the body go with it.
  for (auto* j : hinges_)
    if (j->builtFor_ == &r || j->builtTo_ == &r) disable(*j);
  // Joints are disabled rather than removed, so they stay listed and can be rebuilt if a live body
  // turns up again.
  for (auto* j : configurables_)
    if (j->builtFor_ == &r || j->builtTo_ == &r) disable(*j);
  // disable() would only switch a wheel off, but this wheel belongs to the body being destroyed,
  // so it is destroyed here and rebuilt by syncWheel() if another body is found.
  for (auto* w : wheels_)
    if (w->builtFor_ == &r) {
      if (w->wheel_) scene_.destroyWheel(*w->wheel_);
      w->wheel_ = nullptr;
      w->builtFor_ = nullptr;
    }
  // Without this, a new Rigidbody allocated at the same address could pass for the one the
  // collider was attached to.
  for (auto* c : colliders_)
    if (c->appliedBody_ == &r) c->appliedBody_ = nullptr;
  // The backend body goes last, after the joints and wheels that refer to it.
  if (r.body_) scene_.destroyBody(*r.body_);
  r.body_ = nullptr;
  r.physics_ = nullptr;
  dirty_ = true;
}
void Physics::remove(HingeJoint& j) {
  disable(j);
  std::erase(hinges_, &j);
  j.physics_ = nullptr;
}
void Physics::remove(ConfigurableJoint& j) {
  disable(j);
  std::erase(configurables_, &j);
  j.physics_ = nullptr;
}
void Physics::remove(WheelCollider& w) {
  if (w.wheel_) scene_.destroyWheel(*w.wheel_);
  w.wheel_ = nullptr;
  w.builtFor_ = nullptr;
  std::erase(wheels_, &w);
  w.physics_ = nullptr;
}

void Physics::disable(Collider& c) {
  // The handle is kept; syncCollider() switches it on again once the component is live.
  if (c.handle_) scene_.setColliderEnabled(*c.handle_, false);
  dirty_ = true;
}
void Physics::disable(Rigidbody& r) {
  if (r.body_) scene_.setBodyEnabled(*r.body_, false);
  dirty_ = true;
}
void Physics::disable(HingeJoint& j) {
  if (j.joint_) scene_.destroyJoint(*j.joint_);
  j.joint_ = nullptr;
  // Clearing both bodies keeps remove(Rigidbody&) from matching a joint that no longer exists.
  j.builtFor_ = j.builtTo_ = nullptr;
}
void Physics::disable(ConfigurableJoint& j) {
  if (j.joint_) scene_.destroyJoint(*j.joint_);
  j.joint_ = nullptr;
  j.builtFor_ = j.builtTo_ = nullptr;
}
void Physics::disable(WheelCollider& w) {
  // The wheel is kept, unlike a joint, and syncWheel() turns it back on.
  if (w.wheel_) w.wheel_->setEnabled(false);
}

// ---- keeping the simulation in step with the components ----

void Physics::syncBody(Rigidbody& r) {
  if (!live(r)) return;
  PhysicsBody& b = r.body_ ? *r.body_ : r.ensureBody();
  // Read before the body is enabled, because it decides below between a teleport and an ordinary
  // pose change.
  bool wasDisabled = !b.inWorld();
  if (wasDisabled) scene_.setBodyEnabled(b, true);
  if (r.fieldsChanged()) r.applyFields();
  PhysicsPose now = worldPose(r.gameObject().transform());
  // Back in the world, the body is where its object is now, however far that moved meanwhile.
  if (wasDisabled) {
    b.teleport(now);
    r.written_ = now;
  } else if (!samePose(now, r.written_)) {
    // written_ holds the pose last exchanged with the simulation, so a difference means something
    // else moved the object. The body's own motion does not count, since writeBack() records it.
    b.setPose(now);
    r.written_ = now;
  }
}

// Brings one collider up to date by comparing each applied value with the current one and sending
// only what differs. Shape comes first, because a rejected shape may leave no handle for the later
// steps to work on.
void Physics::syncCollider(Collider& c) {
  if (!c.hasShape()) return;
  if (!live(c)) {
    if (c.handle_) scene_.setColliderEnabled(*c.handle_, false);
    return;
  }
  GameObject& g = c.gameObject();
  Transform& t = g.transform();
  const World& w = g.world();
  const uint64_t version = w.hierarchyVersion(), callbacks = w.contactCallbacksVersion();
  // Refreshed on every sync, since dispatch() uses these bits to skip events without touching the
  // components.
  if (c.handle_) c.handle_->setUserBits(c.contactListenersAt(version, callbacks));
  const Vector3 scale = lossyScale(t);
  // Poses carry no scale, so the centre is scaled here: centre (1, 0, 0) at scale (2, 1, 1)
  // becomes (2, 0, 0).
  const Vector3 centre = Vector3::scale(scale, c.shapeCenter());
  Rigidbody* rb = c.attachedRigidbodyAt(version);
  // A collider whose body is not live is treated as static.
  if (rb && !live(*rb)) rb = nullptr;
  PhysicsBody* body = rb ? (rb->body_ ? rb->body_ : &rb->ensureBody()) : nullptr;
  // On its body's own object (the usual case) the collider sits at its centre; otherwise its pose
  // is relative to the body's object, or in the world for a static collider.
  const bool onBodyObject = rb && &rb->gameObject() == &g;
  auto poseNow = [&]() -> PhysicsPose {
    const PhysicsPose centred{centre, {}};
    if (!rb) return worldPose(t) * centred;
    if (onBodyObject) return centred;
    // With no rotation, a body at (10, 0, 0) and a centred collider at (12, 0, 0) give a relative
    // pose of (2, 0, 0).
    return worldPose(rb->gameObject().transform()).inverse() * (worldPose(t) * centred);
  };
  const int layer = g.layer();

  if (c.shapeError_) {
    // A rejected shape is left alone until the fields or scale produce a different one, so its
    // error is logged once rather than on every step.
    if (c.shapeMatches(c.appliedShape_, scale)) return;
    c.shapeError_ = false;
  }
  try {
    if (!c.handle_) {
      const PhysicsPose pose = poseNow();
      c.appliedShape_ = c.shape();
      c.handle_ = &scene_.createCollider(c.appliedShape_, pose, layer, c.isTrigger);
      // Lets events and ray hits find their way back from the physics collider to this component.
      c.handle_->setUser(&c);
      c.handle_->setUserBits(c.contactListenersAt(version, callbacks));
      // Recording what creation was given keeps the comparisons below from sending it again.
      c.appliedTrigger_ = c.isTrigger;
      c.appliedLayer_ = layer;
      c.appliedBody_ = rb;
      c.appliedPose_ = pose;
      if (body) scene_.attachCollider(*c.handle_, body, pose);
    }
    PhysicsCollider& h = *c.handle_;
    if (!h.enabled()) scene_.setColliderEnabled(h, true);
    if (!c.shapeMatches(c.appliedShape_, scale)) {
      ColliderShape s = c.shape();
      scene_.setColliderShape(h, s);
      c.appliedShape_ = std::move(s);
    }
  } catch (const std::invalid_argument& e) {
    // Remembers the shape that failed, for the check above to compare against.
    c.appliedShape_ = c.shape();
    c.shapeError_ = true;
    world().log().error(c.typeInfo().name + " on '" + c.gameObject().path() + "': " + e.what());
    // Must leave here: if creation failed, handle_ is still null.
    return;
  }
  PhysicsCollider& h = *c.handle_;
  if (c.appliedTrigger_ != c.isTrigger) {
    scene_.setColliderTrigger(h, c.isTrigger);
    c.appliedTrigger_ = c.isTrigger;
  }
  if (c.appliedLayer_ != layer) {
    scene_.setColliderLayer(h, layer);
    c.appliedLayer_ = layer;
  }
  // Both sides are compared because the backend body may have changed even though the Rigidbody is
  // the same.
  if (c.appliedBody_ != rb || h.body() != body) {
    const PhysicsPose pose = poseNow();
    scene_.attachCollider(h, body, pose);
    c.appliedBody_ = rb;
    c.appliedPose_ = pose;
  } else if (onBodyObject) {
    // The same test as nearlySamePose against the centre with no rotation, without building it.
    const PhysicsPose& applied = c.appliedPose_;
    // The dot product with the identity rotation is just w. A centre moved by 0.001 gives a
    // squared distance of 0.000001, well over the limit, so the pose is sent.
    if (!((applied.position - centre).sqrMagnitude() < 1e-10f && std::fabs(applied.rotation.w) > 1 - 1e-7f)) {
      const PhysicsPose pose = poseNow();
      scene_.setColliderPose(h, pose);
      c.appliedPose_ = pose;
    }
  } else if (const PhysicsPose pose = poseNow();
             rb ? !nearlySamePose(c.appliedPose_, pose) : !samePose(c.appliedPose_, pose)) {
    // A static collider is compared exactly, as its pose comes straight from transforms; a
    // body-relative one gets the tolerance.
    scene_.setColliderPose(h, pose);
    c.appliedPose_ = pose;
  }
  if (c.appliedFriction_ != c.friction || c.appliedBounciness_ != c.bounciness) {
    scene_.setColliderMaterial(h, {c.friction, c.bounciness});
    c.appliedFriction_ = c.friction;
    c.appliedBounciness_ = c.bounciness;
  }
}

template <class J, class Create>
void Physics::syncJoint(J& j, Create create) {
  // Shared by both joint types: destroys, keeps or rebuilds the backend joint according to which
  // bodies are live. Settings are left to the caller.
  PhysicsScene& scene = scene_;
  Rigidbody* rb = j.template getComponent<Rigidbody>();
  Rigidbody* to = j.connectedBody.get();
  // A connected body that is not live counts as none. When it becomes live again the comparison
  // with builtTo_ fails and the joint is rebuilt.
  if (to && !live(*to)) to = nullptr;
  if (!live(j) || !rb || !live(*rb)) {
    if (j.joint_) scene.destroyJoint(*j.joint_);
    j.joint_ = nullptr;
    j.builtFor_ = j.builtTo_ = nullptr;
    return;
  }
  if (!j.joint_ || j.builtFor_ != rb || j.builtTo_ != to) {
    if (j.joint_) scene.destroyJoint(*j.joint_);
    // ensureBody() supplies the backend bodies here, as the joint needs them to exist.
    j.joint_ = &create(rb->ensureBody(), to ? &to->ensureBody() : nullptr);
    j.builtFor_ = rb;
    j.builtTo_ = to;
  }
}

void Physics::syncHinge(HingeJoint& j) {
  syncJoint(j,
            [&](PhysicsBody& b, PhysicsBody* to) -> PhysicsJoint& { return scene_.createHinge(b, to, j.settings()); });
  if (j.joint_) {
    HingeSettings s = j.settings();
    // Settings are sent only when they differ from those the joint already holds, so an untouched
    // joint is left alone.
    if (!(s == j.joint_->hinge())) j.joint_->setHinge(s);
  }
}

void Physics::syncConfigurable(ConfigurableJoint& j) {
  syncJoint(j, [&](PhysicsBody& b, PhysicsBody* to) -> PhysicsJoint& {
    return scene_.createConfigurable(b, to, j.settings());
  });
  if (j.joint_) {
    ConfigurableSettings s = j.settings();
    if (!(s == j.joint_->configurable())) j.joint_->setConfigurable(s);
  }
}

void Physics::syncWheel(WheelCollider& w) {
  if (!live(w)) {
    if (w.wheel_) w.wheel_->setEnabled(false);
    return;
  }
  Rigidbody* rb = w.attachedRigidbody();
  if (rb && !live(*rb)) rb = nullptr;
  if (!rb) {
    // A wheel cannot exist without a body, so losing the body destroys it, whereas disabling the
    // component only switches it off.
    if (w.wheel_) scene_.destroyWheel(*w.wheel_);
    w.wheel_ = nullptr;
    w.builtFor_ = nullptr;
    return;
  }
  if (!w.wheel_ || w.builtFor_ != rb) {
    if (w.wheel_) scene_.destroyWheel(*w.wheel_);
    // Created with default settings, because the real ones are sent below on every sync anyway.
    w.wheel_ = &scene_.createWheel(rb->ensureBody(), {});
    w.wheel_->setUser(&w);
    w.builtFor_ = rb;
  }
  WheelSettings s;
  s.center = wheelCentre(w.gameObject(), w.center, rb->gameObject());
  s.radius = w.radius;
  s.mass = w.mass;
  s.suspensionDistance = w.suspensionDistance;
  s.wheelDampingRate = w.wheelDampingRate;
  s.forceAppPointDistance = w.forceAppPointDistance;
  s.spring = w.suspensionSpring.spring;
  s.damper = w.suspensionSpring.damper;
  s.targetPosition = w.suspensionSpring.targetPosition;
  s.forwardFriction = w.forwardFriction;
  s.sidewaysFriction = w.sidewaysFriction;
  PhysicsWheel& pw = *w.wheel_;
  pw.setSettings(s);
  pw.setEnabled(true);
  pw.setLayer(w.gameObject().layer());
  // Torques and steering are copied on each sync, so values set by game code count from the next
  // step.
  pw.motorTorque = w.motorTorque;
  pw.brakeTorque = w.brakeTorque;
  pw.steerAngle = w.steerAngle;
}

void Physics::sync() {
  // Read before the work starts, to tell afterwards whether the hierarchy changed during it.
  const uint64_t version = world().hierarchyVersion();
  for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
  for (size_t i = 0; i < colliders_.size(); ++i) syncCollider(*colliders_[i]);
  for (size_t i = 0; i < hinges_.size(); ++i) syncHinge(*hinges_[i]);
  for (size_t i = 0; i < configurables_.size(); ++i) syncConfigurable(*configurables_[i]);
  for (size_t i = 0; i < wheels_.size(); ++i) syncWheel(*wheels_[i]);
  // Every collider's listener bits hold for this version, unless the hierarchy changed meanwhile.
  listenersVersion_ = world().hierarchyVersion() == version ? version : kNoVersion;
  // Cleared last, as the lists have now been brought up to date; a later registration change sets
  // it again.
  dirty_ = false;
}

void Physics::writeBack() {
  for (auto* r : bodies_) {
    PhysicsBody* b = r->body_;
    // Kinematic bodies are skipped, so their objects' transforms are not overwritten by the
    // simulation.
    if (!b || !live(*r) || b->isKinematic()) continue;
    // Asleep then and now with no edit between: the body has not moved since it was written,
    // and a root object's transform still holds that pose (a moved one was synced, an edit).
    const bool asleep = b->asleepAfterStep();
    Transform& t = r->gameObject().transform();
    if (asleep && r->writtenAsleep_ && b->poseEdits() == r->writtenEdits_ && !t.gameObject().parent()) continue;
    PhysicsPose p = b->pose();
    t.setPositionAndRotation(p.position, p.rotation);
    // Read back from the transform rather than copied from the body, so rounding through a parent
    // is not mistaken for a move at the next sync.
    r->written_ = worldPose(t);
    r->writtenAsleep_ = asleep;
    r->writtenEdits_ = b->poseEdits();
  }
}

void Physics::dispatch() {
  const auto& events = scene_.events();
  // With no events, the begin and end calls are skipped as a pair.
  if (events.empty()) return;
  scene_.beginDispatch();
  for (size_t i = 0; i < events.size(); ++i) {
    const PhysicsEvent& e = events[i];
    const ContactCallback which = callbackFor(e);
    // The same bit layout that Collider::refreshListeners() fills: callback number 2 is tested
    // with 1 << 2 = 4.
    const unsigned bit = 1u << static_cast<int>(which);
    // Each collider's listeners as of the sync ride on its physics collider: while the hierarchy
    // is as it was then, an event nobody handles is passed over without reaching the components.
    // (A component found since not to handle a callback only makes them say too much.)
    if (world().hierarchyVersion() == listenersVersion_ && !((e.a->userBits() | e.b->userBits()) & bit)) continue;
    auto usable = [](Collider* c) { return c && live(*c) && c->handle_ && c->handle_->enabled(); };
    Collider* a = colliderOf(e.a);
    Collider* b = colliderOf(e.b);
    if (!a || !b) continue;
    // Nothing on either side handles it (the usual case for resting bodies): nothing to send.
    if (!((a->contactListeners() | b->contactListeners()) & bit)) continue;
    if (!usable(a) || !usable(b)) continue;
    auto deliver = [&](Collider& self, Collider& other, bool selfIsA) {
      // Checked again for each side, because callbacks on the first side may have disabled or
      // destroyed either collider.
      if (!usable(&self) || !usable(&other)) return;
      if (e.trigger) {
        sendTo(self, which, [&](Component& comp) {
          switch (e.phase) {
            case PhysicsEvent::Phase::Enter: comp.onTriggerEnter(other); break;
            case PhysicsEvent::Phase::Stay: comp.onTriggerStay(other); break;
            case PhysicsEvent::Phase::Exit: comp.onTriggerExit(other); break;
          }
        });
      } else {
        // Filled for the first component that takes it.
        Collision collision;
        bool filled = false;
        sendTo(self, which, [&](Component& comp) {
          if (!filled) {
            fillCollision(collision, self, other, e, selfIsA);
            filled = true;
          }
          switch (e.phase) {
            case PhysicsEvent::Phase::Enter: comp.onCollisionEnter(collision); break;
            case PhysicsEvent::Phase::Stay: comp.onCollisionStay(collision); break;
            case PhysicsEvent::Phase::Exit: comp.onCollisionExit(collision); break;
          }
        });
      }
    };
    // Both sides hear of the contact, A first; the flag makes fillCollision() flip the vectors for
    // B.
    deliver(*a, *b, true);
    deliver(*b, *a, false);
  }
  scene_.endDispatch();
}

void Physics::fixedStep(double dt) {
  // The order matters: edits must reach the bodies before the step, and transforms must be written
  // before callbacks run so that those see the new poses.
  sync();
  scene_.step(static_cast<float>(dt));
  writeBack();
  dispatch();
}

// ---- queries and settings ----

bool Physics::raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Lets a ray find colliders registered since the last step, and miss those switched off.
  if (dirty_) sync();
  // UseGlobal defers to queriesHitTriggers; any value other than these two leaves triggers out.
  bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  PhysicsRayHit r;
  if (!scene_.raycast(origin, direction, maxDistance, r, static_cast<uint32_t>(layerMask), hitTriggers)) return false;
  Collider* c = colliderOf(r.collider);
  // The caller's hit is written only past this point, so a miss leaves it untouched.
  if (!c) return false;
  hit.point = r.point;
  hit.normal = r.normal;
  hit.distance = r.distance;
  hit.collider = c;
  hit.rigidbody = c->attachedRigidbody();
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c->transform();
  return true;
}

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  RaycastHit hit;
  return raycast(origin, direction, hit, maxDistance, layerMask);
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  // Syncing first creates missing handles. If either collider still has none, for example because
  // it is not live yet or has no solid shape, the call records nothing.
  syncCollider(a);
  syncCollider(b);
  if (a.handle_ && b.handle_) scene_.ignoreCollision(*a.handle_, *b.handle_, ignore);
}

bool Physics::getIgnoreCollision(Collider& a, Collider& b) {
  // Answers false while either collider has no handle.
  return a.handle_ && b.handle_ && scene_.getIgnoreCollision(*a.handle_, *b.handle_);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  scene_.ignoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) const {
  return scene_.getIgnoreLayerCollision(layerA, layerB);
}

}  // namespace platform
