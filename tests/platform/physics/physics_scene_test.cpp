// The simulation against closed-form physics: free fall, resting contact, motors, rays, triggers,
// kinematic bodies and a wheeled car.
#include "platform/physics/backend/physics_scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Builds small scenes, advances them in steps of 0.02 s and compares poses, velocities, ray hits
// and events with values worked out by hand. Tests create bodies, colliders, joints and wheels
// through a PhysicsScene of their own and keep the references it returns, so no state passes
// between tests. Changes made between steps show their effect in the following ones. Events are
// read back after a step, so tests that count them step the scene themselves instead of calling
// run().
constexpr float kDt = 0.02f;
// Tests that never call setGravity rely on the scene's default gravity having this strength along
// -y.
constexpr float kG = 9.81f;

PhysicsPose at(float x, float y, float z) { return {{x, y, z}, {}}; }

// A static 100 m ground slab whose top face is at y = 0.
PhysicsCollider& addGround(PhysicsScene& scene) {
  // Box sizes are full edge lengths: a height of 2 centred at y = -1 spans -2 to 0.
  return scene.createCollider(ColliderShape::box({100, 2, 100}), at(0, -1, 0));
}

// The collider is attached with an empty local pose, so its centre coincides with the body's
// origin. Pass `collider` when the test needs it for layers, ignored pairs or events.
PhysicsBody& addBox(PhysicsScene& scene, PhysicsPose pose, Vector3 size, float mass,
                    PhysicsCollider** collider = nullptr) {
  PhysicsBody& body = scene.createBody(pose, mass);
  PhysicsCollider& c = scene.createCollider(ColliderShape::box(size), pose);
  scene.attachCollider(c, &body, {});
  if (collider) *collider = &c;
  return body;
}

void run(PhysicsScene& scene, int steps) {
  // Events of the intermediate steps go unread here.
  for (int i = 0; i < steps; ++i) scene.step(kDt);
}

TEST(PhysicsScene, FreeFallFollowsHalfGTSquaredWithinSemiImplicitEulerError) {
  PhysicsScene scene;
  PhysicsBody& body = scene.createBody(at(0, 100, 0), 2);
  PhysicsCollider& c = scene.createCollider(ColliderShape::sphere(0.5f), at(0, 100, 0));
  scene.attachCollider(c, &body, {});
  body.setAngularDrag(0);
  const int steps = 50;
  run(scene, steps);
  float t = steps * kDt;
  float fallen = 100 - body.position().y;
  // Semi-implicit Euler falls g dt^2 n (n + 1) / 2: ahead of 1/2 g t^2 by 1/2 g dt t.
  EXPECT_NEAR(fallen, 0.5f * kG * t * t, 0.5f * kG * kDt * t + 1e-3f);
  // For n = 50 this is 9.81 * 0.0004 * 1275 = 5.003 m, against 4.905 m for the continuous fall.
  // The tight tolerance pins the integration order: updating position before velocity would give
  // 4.807 m.
  EXPECT_NEAR(fallen, kG * kDt * kDt * steps * (steps + 1) / 2, 2e-3f);
  EXPECT_NEAR(body.velocity().y, -kG * t, 1e-3f);
  EXPECT_NEAR(body.position().x, 0, 1e-6f);
}

TEST(PhysicsScene, BoxComesToRestOnTheGroundAtHalfItsHeight) {
  PhysicsScene scene;
  addGround(scene);
  PhysicsBody& box = addBox(scene, at(0, 3, 0), {1, 0.6f, 1}, 5);
  // The 2.7 m drop takes about 0.74 s, which leaves more than 2 s of the 3 s run for settling.
  run(scene, 150);
  EXPECT_NEAR(box.position().y, 0.3f, 0.02f);
  EXPECT_LT(box.velocity().magnitude(), 0.05f);
  EXPECT_LT(Quaternion::angle(box.rotation(), Quaternion::identity()), 1.0f);
}

TEST(PhysicsScene, HingeMotorAcceleratesAtForceOverInertiaUpToItsTargetSpeed) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  PhysicsBody& wheel = addBox(scene, at(0, 1, 0), {1, 0.2f, 1}, 10);
  wheel.setInertiaTensor({2, 2, 2});
  wheel.setAngularDrag(0);
  // Keeps the speed cap well above the motor's pi rad/s, so that only the motor's target can limit
  // the spin.
  wheel.setMaxAngularVelocity(100);
  HingeSettings h;
  h.axis = {0, 1, 0};
  h.useMotor = true;
  h.motor.targetVelocity = 180;  // pi rad/s
  h.motor.force = 2;             // 1 rad/s^2 on an inertia of 2
  // With no second body the hinge ties the wheel to a fixed point in the world.
  PhysicsJoint& joint = scene.createHinge(wheel, nullptr, h);
  run(scene, 50);
  EXPECT_NEAR(wheel.angularVelocity().y, 1.0f, 0.08f);
  // The joint reports degrees per second while the body reports radians per second, hence the
  // factor 57.29578.
  EXPECT_NEAR(joint.velocity(), 1.0f * 57.29578f, 5.0f);
  // Four more seconds at 1 rad/s^2 would reach 5 rad/s, so stopping at pi shows that the motor
  // holds its target.
  run(scene, 200);
  EXPECT_NEAR(wheel.angularVelocity().y, 3.14159f, 0.05f);
  EXPECT_NEAR(joint.velocity(), 180, 3);
  EXPECT_NEAR(wheel.position().y, 1, 1e-3f);  // the hinge holds the anchor

  // Reversed target: the same force limit decelerates through zero.
  h.motor.targetVelocity = -180;
  // Editing `h` alone does not reach the joint; the changed settings have to be handed over again.
  joint.setHinge(h);
  run(scene, 50);
  EXPECT_NEAR(wheel.angularVelocity().y, 3.14159f - 1.0f, 0.1f);
}

TEST(PhysicsScene, HingeSpringOscillatesWithThePeriodOfItsStiffnessAndInertia) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  PhysicsBody& arm = addBox(scene, at(0, 0, 0), {1, 0.1f, 0.1f}, 1);
  arm.setInertiaTensor({1, 1, 1});
  arm.setAngularDrag(0);
  HingeSettings h;
  h.axis = {0, 1, 0};
  h.useSpring = true;
  h.spring.spring = 3.14159265f * 3.14159265f;  // omega = pi: half a period is 1 s
  PhysicsJoint& joint = scene.createHinge(arm, nullptr, h);
  arm.setAngularVelocity({0, 1, 0});  // swings out to 1 / pi rad = 18.2 degrees
  float peak = 0;
  int crossing = 0;
  // Stops at the first return through zero. If there is none within 1.5 s, `crossing` stays 0 and
  // the timing check fails.
  for (int i = 1; i <= 75 && !crossing; ++i) {
    scene.step(kDt);
    peak = std::max(peak, joint.angle());
    // The first steps are skipped because the angle starts at zero and could be taken for the
    // return. The expected crossing is step 50, half of the 2 s period.
    if (i > 10 && joint.angle() <= 0) crossing = i;
  }
  EXPECT_NEAR(peak, 18.24f, 0.6f);
  EXPECT_NEAR(crossing * kDt, 1.0f, 0.05f);
}

TEST(PhysicsScene, HingeAngleAndLimits) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  PhysicsBody& door = addBox(scene, at(0, 1, 0), {1, 2, 0.1f}, 10);
  HingeSettings h;
  h.axis = {0, 1, 0};
  h.useLimits = true;
  h.limits.min = -30;
  h.limits.max = 45;
  PhysicsJoint& joint = scene.createHinge(door, nullptr, h);
  door.setAngularVelocity({0, 2, 0});
  // 0.2 s at 2 rad/s is about 23 degrees: enough to show the sign, and still short of the 45
  // degree limit.
  run(scene, 10);
  EXPECT_GT(joint.angle(), 10);  // positive spin about the axis gives a positive angle
  // Two more seconds at that speed would add over 200 degrees, so only the limit can keep the door
  // near 45.
  run(scene, 100);
  EXPECT_NEAR(joint.angle(), 45, 3);
  door.setAngularVelocity({0, -2, 0});
  run(scene, 100);
  EXPECT_NEAR(joint.angle(), -30, 3);
}

TEST(PhysicsScene, ConfigurableJointSpringHoldsAHangingMassAtMgOverK) {
  PhysicsScene scene;
  PhysicsBody& weight = addBox(scene, at(0, 5, 0), {0.5f, 0.5f, 0.5f}, 20);
  ConfigurableSettings s;
  s.xMotion = s.zMotion = JointMotion::Locked;
  s.angularXMotion = s.angularYMotion = s.angularZMotion = JointMotion::Locked;
  s.yMotion = JointMotion::Limited;
  s.linearLimit = 2;
  s.yDrive.positionSpring = 2000;
  // Half of the critical damping 2 * sqrt(2000 * 20) = 400, so the bouncing decays at 200 / (2 *
  // 20) = 5 per second and is gone after the 5 s run.
  s.yDrive.positionDamper = 200;
  scene.createConfigurable(weight, nullptr, s);
  run(scene, 250);
  EXPECT_NEAR(weight.position().y, 5 - 20 * kG / 2000, 0.01f);  // 0.098 m down
  EXPECT_NEAR(weight.position().x, 0, 1e-3f);
  // A weak spring lets it sink to the limit and no further.
  s.yDrive.positionSpring = 20;
  PhysicsScene scene2;
  PhysicsBody& heavy = addBox(scene2, at(0, 5, 0), {0.5f, 0.5f, 0.5f}, 20);
  scene2.createConfigurable(heavy, nullptr, s);
  run(scene2, 250);
  // The spring alone would balance 196.2 / 20 = 9.81 m down; the limit of 2 stops the body at 5 -
  // 2 = 3.
  EXPECT_NEAR(heavy.position().y, 3, 0.02f);
}

TEST(PhysicsScene, RaysReportDistancePointNormalAndColliderOnKnownGeometry) {
  PhysicsScene scene;
  PhysicsCollider& ground = addGround(scene);
  // Layer 8, so that a mask without bit 8 can hide the wall from a ray.
  PhysicsCollider& wall = scene.createCollider(ColliderShape::box({1, 4, 4}), at(10, 2, 0), 8);
  PhysicsCollider& ball = scene.createCollider(ColliderShape::sphere(1), at(0, 5, 20));
  PhysicsCollider& zone = scene.createCollider(ColliderShape::box({2, 2, 2}), at(-10, 1, 0), 0, true);
  struct Case {
    Vector3 origin, dir;
    float maxDistance;
    uint32_t mask;
    bool hitTriggers;
    // Null means the ray must miss; distance and normal are then not compared.
    PhysicsCollider* expected;
    float distance;
    Vector3 normal;
  };
  // Distances run to the near face: the wall is centred at x = 10 and 1 m thick, so 9.5; the ball
  // is 10 - 1 style geometry along z, 20 - 1 = 19; the zone gives 10 - 1 = 9. The misses cover a
  // ray that is too short, a masked layer, triggers switched off and a zero direction.
  const Case cases[] = {
      {{0, 10, 0}, {0, -1, 0}, 100, PhysicsScene::kAllLayers, true, &ground, 10, {0, 1, 0}},
      {{0, 10, 0}, {0, -1, 0}, 9.5f, PhysicsScene::kAllLayers, true, nullptr, 0, {}},
      {{0, 1, 0}, {1, 0, 0}, 100, PhysicsScene::kAllLayers, true, &wall, 9.5f, {-1, 0, 0}},
      {{0, 1, 0}, {1, 0, 0}, 100, ~(1u << 8), true, nullptr, 0, {}},
      {{0, 5, 0}, {0, 0, 1}, 100, PhysicsScene::kAllLayers, true, &ball, 19, {0, 0, -1}},
      {{0, 1, 0}, {-1, 0, 0}, 100, PhysicsScene::kAllLayers, true, &zone, 9, {1, 0, 0}},
      {{0, 1, 0}, {-1, 0, 0}, 100, PhysicsScene::kAllLayers, false, nullptr, 0, {}},
      {{0, 1, 0}, {0, 0, 0}, 100, PhysicsScene::kAllLayers, true, nullptr, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ray from " << c.origin.x << "," << c.origin.y << "," << c.origin.z << " dir "
                                    << c.dir.x << "," << c.dir.y << "," << c.dir.z);
    PhysicsRayHit hit;
    bool got = scene.raycast(c.origin, c.dir, c.maxDistance, hit, c.mask, c.hitTriggers);
    ASSERT_EQ(got, c.expected != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.collider, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    // Built from the case's own distance, not from hit.distance, so that the point is checked
    // independently.
    Vector3 p = c.origin + c.dir.normalized() * c.distance;
    EXPECT_NEAR((hit.point - p).magnitude(), 0, 0.02f);
    // For unit normals the dot product reaches 1 only when both point the same way.
    EXPECT_NEAR(Vector3::dot(hit.normal, c.normal), 1, 1e-3f);
  }
}

// Counts events per phase for pairs that involve `watched`.
struct EventCounts {
  int enter = 0, stay = 0, exit = 0;
  // Call it once after each step: a skipped call loses that step's events and a second one counts
  // them twice.
  void add(const PhysicsScene& scene, const PhysicsCollider& watched) {
    for (auto& e : scene.events()) {
      // The watched collider may be on either side of the pair.
      if (e.a != &watched && e.b != &watched) continue;
      if (e.phase == PhysicsEvent::Phase::Enter) ++enter;
      if (e.phase == PhysicsEvent::Phase::Stay) ++stay;
      if (e.phase == PhysicsEvent::Phase::Exit) ++exit;
    }
  }
};

TEST(PhysicsScene, BodyPassingThroughATriggerEntersOnceStaysEachStepAndExitsOnce) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  PhysicsCollider& zone = scene.createCollider(ColliderShape::box({2, 2, 2}), at(0, 0, 0), 0, true);
  PhysicsCollider* ballCollider = nullptr;
  PhysicsBody& ball = scene.createBody(at(-5, 0, 0), 1);
  ballCollider = &scene.createCollider(ColliderShape::sphere(0.5f), at(-5, 0, 0));
  scene.attachCollider(*ballCollider, &ball, {});
  ball.setVelocity({5, 0, 0});
  EventCounts counts;
  bool allTrigger = true;
  // 2 s at 5 m/s carries the ball from x = -5 to 5. It overlaps the zone between -1.5 and 1.5, so
  // both entry and exit fall inside the loop.
  for (int i = 0; i < 100; ++i) {
    scene.step(kDt);
    counts.add(scene, zone);
    for (auto& e : scene.events()) allTrigger = allTrigger && e.trigger;
  }
  EXPECT_EQ(counts.enter, 1);
  EXPECT_EQ(counts.exit, 1);
  // Overlap lasts (2 + 2 * 0.5) m at 5 m/s = 0.6 s = 30 steps, the first being the entry.
  EXPECT_NEAR(counts.stay, 29, 2);
  EXPECT_TRUE(allTrigger);
  EXPECT_NEAR(ball.velocity().x, 5, 1e-4f);  // triggers do not push
}

TEST(PhysicsScene, ContactsBeginLastAndEndWithNormalsTowardsTheFirstCollider) {
  PhysicsScene scene;
  PhysicsCollider& ground = addGround(scene);
  PhysicsCollider* boxCollider = nullptr;
  PhysicsBody& box = addBox(scene, at(0, 1, 0), {1, 1, 1}, 2, &boxCollider);
  EventCounts counts;
  bool normalsUp = true;
  for (int i = 0; i < 100; ++i) {
    scene.step(kDt);
    counts.add(scene, ground);
    for (auto& e : scene.events()) {
      // Only Enter and Stay events are required to carry contacts, and contacts[0] is read below.
      if (e.phase == PhysicsEvent::Phase::Exit) continue;
      EXPECT_GT(e.contactCount, 0);
      // The normal points towards collider `a`. Flipping it when the ground is `a` makes it point
      // up in both orders.
      Vector3 n = e.contacts[0].normal * (e.a == boxCollider ? 1.0f : -1.0f);
      normalsUp = normalsUp && n.y > 0.99f;
    }
  }
  EXPECT_EQ(counts.enter, 1);
  EXPECT_EQ(counts.exit, 0);
  // The 0.5 m drop takes about 16 of the 100 steps, leaving some 80 steps of contact.
  EXPECT_GT(counts.stay, 60);
  EXPECT_TRUE(normalsUp);
  // Lifts the box clear of the ground without a collision; the next step has to report the lost
  // contact.
  box.setPose(at(0, 5, 0));
  scene.step(kDt);
  counts.add(scene, ground);
  EXPECT_EQ(counts.exit, 1);
}

TEST(PhysicsScene, IgnoredPairsAndLayersFallThroughAndDisabledCollidersLeaveTheWorld) {
  enum class Rule { None, IgnorePair, IgnoreLayers, DisableGround };
  // None is the control: it shows that the same setup does collide when no rule is applied.
  for (Rule rule : {Rule::None, Rule::IgnorePair, Rule::IgnoreLayers, Rule::DisableGround}) {
    SCOPED_TRACE(static_cast<int>(rule));
    PhysicsScene scene;
    PhysicsCollider& ground = addGround(scene);
    scene.setColliderLayer(ground, 3);
    PhysicsCollider* boxCollider = nullptr;
    PhysicsBody& box = addBox(scene, at(0, 1, 0), {1, 1, 1}, 2, &boxCollider);
    scene.setColliderLayer(*boxCollider, 5);
    if (rule == Rule::IgnorePair) scene.ignoreCollision(ground, *boxCollider);
    if (rule == Rule::IgnoreLayers) scene.ignoreLayerCollision(5, 3);
    if (rule == Rule::DisableGround) scene.setColliderEnabled(ground, false);
    EventCounts counts;
    for (int i = 0; i < 60; ++i) {
      scene.step(kDt);
      counts.add(scene, ground);
    }
    if (rule == Rule::None) {
      EXPECT_NEAR(box.position().y, 0.5f, 0.02f);
      EXPECT_EQ(counts.enter, 1);
    } else {
      // 1.2 s of free fall is about 7 m, which takes the box from y = 1 to about -6, right through
      // the slab.
      EXPECT_LT(box.position().y, -5);
      EXPECT_EQ(counts.enter + counts.stay + counts.exit, 0);
    }
  }
}

TEST(PhysicsScene, IgnoringAPairLaterReleasesTheRestingBodyAndUnignoringRestoresIt) {
  PhysicsScene scene;
  PhysicsCollider& ground = addGround(scene);
  PhysicsCollider* boxCollider = nullptr;
  PhysicsBody& box = addBox(scene, at(0, 0.5f, 0), {1, 1, 1}, 2, &boxCollider);
  run(scene, 20);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f);
  scene.ignoreCollision(ground, *boxCollider);
  // The arguments are swapped on purpose of the check: an ignored pair has no order.
  EXPECT_TRUE(scene.getIgnoreCollision(*boxCollider, ground));
  // 20 steps of free fall are 0.82 m, from 0.5 to about -0.32.
  run(scene, 20);
  EXPECT_LT(box.position().y, 0);
  scene.ignoreCollision(ground, *boxCollider, false);
  // The box has sunk into the slab by now, so it is set above it to land afresh.
  box.setPose(at(0, 2, 0));
  run(scene, 60);
  EXPECT_NEAR(box.position().y, 0.5f, 0.02f);
}

TEST(PhysicsScene, KinematicFreezesWhereItIsAndDynamicResumesFromRest) {
  PhysicsScene scene;
  PhysicsBody& body = addBox(scene, at(0, 50, 0), {1, 1, 1}, 3);
  // Half a second of fall gives about -4.9 m/s, a speed that the switch to kinematic must clear.
  run(scene, 25);
  float y = body.position().y;
  ASSERT_LT(body.velocity().y, -4);
  body.setKinematic(true);
  run(scene, 25);
  EXPECT_FLOAT_EQ(body.position().y, y);
  EXPECT_EQ(body.velocity(), Vector3{});
  body.addForce({0, 1000, 0}, ForceMode::Impulse);  // ignored while kinematic
  run(scene, 1);
  EXPECT_FLOAT_EQ(body.position().y, y);
  body.setKinematic(false);
  // Neither the old fall speed nor the impulse given while kinematic may come back.
  EXPECT_EQ(body.velocity(), Vector3{});
  run(scene, 1);
  EXPECT_NEAR(body.velocity().y, -kG * kDt, 1e-4f);
  EXPECT_NEAR(body.position().y, y - kG * kDt * kDt, 1e-4f);
}

TEST(PhysicsScene, KinematicBodyMovedByPosePushesDynamicBodies) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  PhysicsBody& pusher = addBox(scene, at(0, 0, 0), {1, 1, 1}, 1);
  pusher.setKinematic(true);
  PhysicsBody& crate = addBox(scene, at(2, 0, 0), {1, 1, 1}, 1);
  for (int i = 1; i <= 50; ++i) {
    // The pose is set before each step, 0.04 m further every 0.02 s. The faces meet at pusher x =
    // 1, step 25, and the crate is pushed for the rest of the loop.
    pusher.setPose(at(i * 0.04f, 0, 0));  // 2 m/s
    scene.step(kDt);
  }
  EXPECT_GT(crate.position().x, 2.5f);
  EXPECT_NEAR(pusher.position().x, 2.0f, 1e-5f);
}

TEST(PhysicsScene, ForceModesChangeVelocityAsTheirUnitsSay) {
  struct Case {
    ForceMode mode;
    float expectedDv;  // after one step, for 10 along x on a 2 kg body
  };
  // On 2 kg a value of 10 adds 0.1, 0.2, 5 and 10 m/s: Force and Impulse divide by mass, Force and
  // Acceleration scale with the step.
  const Case cases[] = {{ForceMode::Force, 10 / 2.0f * kDt},
                        {ForceMode::Acceleration, 10 * kDt},
                        {ForceMode::Impulse, 10 / 2.0f},
                        {ForceMode::VelocityChange, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PhysicsScene scene;
    scene.setGravity({0, 0, 0});
    PhysicsBody& body = addBox(scene, at(0, 0, 0), {1, 1, 1}, 2);
    // With the body turned, a force along world x no longer runs along the body's own x, so mixing
    // up the two frames would show.
    body.setPose({{0, 0, 0}, Quaternion::euler(0, 90, 0)});
    body.addForce({10, 0, 0}, c.mode);
    scene.step(kDt);
    EXPECT_NEAR(body.velocity().x, c.expectedDv, 1e-4f);
    // Relative force along the body's forward (world +x after the 90 degree turn).
    body.addRelativeForce({0, 0, 10}, c.mode);
    scene.step(kDt);
    EXPECT_NEAR(body.velocity().x, 2 * c.expectedDv, 1e-3f);
    // Forces do not linger after the step.
    scene.step(kDt);
    EXPECT_NEAR(body.velocity().x, 2 * c.expectedDv, 1e-3f);
  }
}

TEST(PhysicsScene, ForceAtAnOffsetSpinsTheBodyAndTorqueUsesTheInertiaTensor) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  PhysicsBody& body = addBox(scene, at(0, 0, 0), {1, 1, 1}, 6);
  body.setAngularDrag(0);
  // A 1 m box of 6 kg: I = m (1 + 1) / 12 = 1 about every axis.
  EXPECT_NEAR(body.inertiaTensor().x, 1, 1e-4f);
  body.addForceAtPosition({0, 0, 6}, {1, 0, 0}, ForceMode::Impulse);
  // No step has run yet: the impulse changes the velocities at once.
  EXPECT_NEAR(body.velocity().z, 1, 1e-4f);
  EXPECT_NEAR(body.angularVelocity().magnitude(), 6, 1e-3f);  // r x J = 6 N m s on I = 1
  body.setAngularVelocity({});
  body.setInertiaTensor({2, 2, 2});
  body.addTorque({0, 4, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.angularVelocity().y, 2, 1e-4f);
  body.setAngularVelocity({});
  // VelocityChange bypasses the inertia of 2 set above, so 3 stays 3 rad/s.
  body.addTorque({0, 3, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(body.angularVelocity().y, 3, 1e-4f);
  body.setMaxAngularVelocity(1);
  // The cap takes effect during the step, bringing 3 rad/s down to 1.
  scene.step(kDt);
  EXPECT_NEAR(body.angularVelocity().magnitude(), 1, 1e-4f);
}

TEST(PhysicsScene, CenterOfMassOffsetKeepsTheObjectPoseAndTipsTheBody) {
  PhysicsScene scene;
  addGround(scene);
  PhysicsBody& body = addBox(scene, at(0, 0.5f, 0), {1, 1, 1}, 1);
  EXPECT_NEAR((body.worldCenterOfMass() - Vector3{0, 0.5f, 0}).magnitude(), 0, 1e-5f);
  body.setCenterOfMass({0.8f, 0, 0});
  // position() reports the object's origin, not its centre of mass, so moving the latter must not
  // shift it.
  EXPECT_NEAR(body.position().y, 0.5f, 1e-5f);
  EXPECT_NEAR(body.worldCenterOfMass().x, 0.8f, 1e-5f);
  run(scene, 150);  // the centre of mass lies beyond the edge: the box tips over
  EXPECT_GT(Quaternion::angle(body.rotation(), Quaternion::identity()), 45);
}

TEST(PhysicsScene, BadShapesAndLayersAreRejectedWithTheReason) {
  PhysicsScene scene;
  struct Case {
    ColliderShape shape;
    int layer;
    const char* message;
  };
  // The shapes are built outside the try block, so the factories must accept bad values and leave
  // the rejection to createCollider.
  const Case cases[] = {
      {ColliderShape::sphere(0), 0, "sphere radius must be positive"},
      {ColliderShape::box({1, -1, 1}), 0, "box size must be finite and not negative"},
      {ColliderShape::capsule(0.5f, 2, 3), 0, "capsule direction must be 0 (x), 1 (y) or 2 (z)"},
      {ColliderShape::mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3}), 0, "mesh triangle index 3 is out of range"},
      {ColliderShape::box({1, 1, 1}), 32, "layer must be in 0..31, got 32"},
  };
  for (const auto& c : cases) {
    try {
      scene.createCollider(c.shape, {}, c.layer);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(PhysicsScene, StaticTriangleMeshHoldsABodyAndAnswersRays) {
  PhysicsScene scene;
  // A 20 m square of two triangles at y = 0.
  scene.createCollider(
      ColliderShape::mesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 1, 2, 0, 2, 3}), {});
  PhysicsBody& ball = scene.createBody(at(0, 2, 0), 1);
  // The collider is created at the origin, and attaching it brings it to the ball.
  scene.attachCollider(scene.createCollider(ColliderShape::sphere(0.5f), {}), &ball, {});
  run(scene, 100);
  EXPECT_NEAR(ball.position().y, 0.5f, 0.03f);
  PhysicsRayHit hit;
  // x = z = 3 lies on the diagonal shared by the two triangles, so a gap along that edge would let
  // the ray through. It is also clear of the ball at the centre.
  ASSERT_TRUE(scene.raycast({3, 5, 3}, {0, -1, 0}, 10, hit));
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
}

TEST(PhysicsScene, DestroyingABodyLeavesItsCollidersStaticWhereTheyAre) {
  PhysicsScene scene;
  PhysicsCollider* c = nullptr;
  PhysicsBody& body = addBox(scene, at(0, 10, 0), {1, 1, 1}, 1, &c);
  run(scene, 10);
  // Saved now because `body` must not be used after destroyBody.
  float y = body.position().y;
  scene.destroyBody(body);
  EXPECT_EQ(c->body(), nullptr);
  PhysicsRayHit hit;
  ASSERT_TRUE(scene.raycast({0, 20, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.collider, c);
  EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
}

// A 1200 kg car: 1.8 x 0.6 x 4 m body, four wheels of 0.35 m at the corners.
struct Car {
  // Non-owning pointers into the scene, valid until the body is destroyed.
  PhysicsBody* body = nullptr;
  PhysicsWheel* wheels[4] = {};
};

Car addCar(PhysicsScene& scene, Vector3 position) {
  Car car;
  PhysicsPose pose{position, {}};
  car.body = &addBox(scene, pose, {1.8f, 0.6f, 4}, 1200);
  car.body->setCenterOfMass({0, -0.2f, 0});
  WheelSettings w;
  w.radius = 0.35f;
  w.mass = 20;
  w.suspensionDistance = 0.3f;
  // Front left, front right, rear left, rear right, with +z as forward; the steering test relies
  // on 0 and 1 being the front pair.
  const Vector3 corners[4] = {{-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, -1.4f}, {0.8f, -0.2f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    w.center = corners[i];
    car.wheels[i] = &scene.createWheel(*car.body, w);
  }
  return car;
}

TEST(PhysicsScene, CarSettlesOnItsSuspensionAcceleratesAndStopsUnderItsBrakes) {
  PhysicsScene scene;
  PhysicsCollider& ground = addGround(scene);
  Car car = addCar(scene, {0, 1.2f, 0});
  run(scene, 100);
  // At rest the suspension sits at its target position: half of its 0.3 m travel.
  for (auto* w : car.wheels) {
    EXPECT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->suspensionExtension(), 0.15f, 0.02f);
    WheelGroundHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_EQ(hit.collider, &ground);
    // A quarter of the body's weight: 1200 * 9.81 / 4 = 2943 N.
    EXPECT_NEAR(hit.force, 1200 * kG / 4, 150);
  }
  EXPECT_LT(car.body->velocity().magnitude(), 0.05f);

  // 300 N m on each wheel: F = 4 * 300 / 0.35 on the car and the wheels' inertia (4 I / r^2).
  for (auto* w : car.wheels) w->motorTorque = 300;
  float z0 = car.body->position().z;
  run(scene, 100);
  // A solid wheel's I / r^2 is m / 2 = 10 kg, so the four add 40 kg: 3429 N / 1240 kg = 2.77
  // m/s^2, or about 5.5 m/s after 2 s.
  float expected = 4 * 300 / 0.35f / (1200 + 4 * 0.5f * 20);
  float speed = car.body->velocity().z;
  EXPECT_NEAR(speed, expected * 2.0f, expected * 2.0f * 0.1f);
  EXPECT_NEAR(car.body->position().z - z0, expected * 2.0f, expected * 2.0f * 0.1f);  // a t^2 / 2
  EXPECT_NEAR(car.body->position().x, 0, 0.05f);
  EXPECT_NEAR(car.wheels[0]->rpm(), speed / 0.35f * 60 / (2 * 3.14159f), 5);

  for (auto* w : car.wheels) {
    w->motorTorque = 0;
    // 3000 / 0.35 = 8571 N is far above the 2943 N load on a wheel, so tyre grip and not the brake
    // sets the deceleration.
    w->brakeTorque = 3000;
  }
  float before = speed;
  int steps = 0;
  while (car.body->velocity().z > 0.05f && steps < 500) {
    scene.step(kDt);
    ++steps;
    float v = car.body->velocity().z;
    // The 15% margin allows a loss of at most 0.226 m/s per step.
    EXPECT_LE(before - v, kG * 1.15f * kDt) << "deceleration beyond tyre grip at step " << steps;
    before = v;
  }
  // No faster than mu g = 9.81 m/s^2 allows, and well before the 10 s limit.
  EXPECT_GE(steps * kDt, speed / (kG * 1.15f));
  EXPECT_LT(steps, 500);
  // Another second under the brakes shows that the car stays put.
  run(scene, 50);
  EXPECT_LT(car.body->velocity().magnitude(), 0.05f);
  EXPECT_NEAR(car.wheels[0]->rpm(), 0, 1);
}

TEST(PhysicsScene, RaysMeetWideAndTurnedBoxesWhereTheirFacesAre) {
  PhysicsScene scene;
  scene.createCollider(ColliderShape::box({1000, 2, 1000}), at(0, -1, 0));
  PhysicsPose turned{{30, 5, 0}, Quaternion::euler({0, 0, 45})};
  scene.createCollider(ColliderShape::box({2, 2, 2}), turned);
  // Rays far from the centre of a 1000 m box check that precision holds over its width. They start
  // 0.55 m above the face and stay clear of the turned box around x = 30.
  for (float x : {-300.0f, -7.3f, 0.0f, 12.9f, 250.0f}) {
    PhysicsRayHit hit;
    ASSERT_TRUE(scene.raycast({x, 0.55f, x * 0.5f}, {0, -1, 0}, 1, hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-4f) << x;
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  }
  // The box turned 45 degrees about z meets a downward ray at its top edge, sqrt(2) above its centre.
  PhysicsRayHit hit;
  ASSERT_TRUE(scene.raycast({30, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_NEAR(hit.point.y, 5 + std::sqrt(2.0f), 1e-3f);
}

TEST(PhysicsScene, DestroyingACarTakesItsWheelsAndLeavesOtherCarsDriving) {
  PhysicsScene scene;
  addGround(scene);
  Car gone = addCar(scene, {-5, 1.2f, 0});
  Car kept = addCar(scene, {5, 1.2f, 0});
  run(scene, 20);
  // The pointers in `gone` dangle from here on; only `kept` is used below.
  scene.destroyBody(*gone.body);
  for (auto* w : kept.wheels) w->motorTorque = 200;
  run(scene, 50);
  // 4 * 200 / 0.35 / 1240 = 1.84 m/s^2, so about 1.8 m/s is expected after 1 s.
  EXPECT_GT(kept.body->velocity().z, 1);
  for (auto* w : kept.wheels) EXPECT_TRUE(w->isGrounded());
}

TEST(PhysicsScene, TorqueWithinPeakGripDrivesTheCarWithoutWheelspin) {
  PhysicsScene scene;
  addGround(scene);
  Car car = addCar(scene, {0, 1.2f, 0});
  run(scene, 100);
  // 600 N m a wheel asks 1714 N of each tyre: more than a sliding tyre gives (0.5 of its
  // ~2900 N load) but within its peak grip, even on the front pair unloaded by the acceleration.
  for (auto* w : car.wheels) w->motorTorque = 600;
  run(scene, 50);
  const float expected = 4 * 600 / 0.35f / (1200 + 4 * 0.5f * 20);
  const float speed = car.body->velocity().z;
  EXPECT_NEAR(speed, expected, expected * 0.1f);
  // A rolling tyre's rim speed equals the car's speed; wheelspin would push it above.
  for (auto* w : car.wheels) EXPECT_NEAR(w->angularVelocity() * 0.35f, speed, 0.3f) << "the tyre slides";
}

TEST(PhysicsScene, SteeredFrontWheelsTurnTheCarTowardsTheSteerAngle) {
  PhysicsScene scene;
  addGround(scene);
  Car car = addCar(scene, {0, 1.2f, 0});
  run(scene, 50);
  for (auto* w : car.wheels) w->motorTorque = 200;
  run(scene, 50);
  car.wheels[0]->steerAngle = 20;
  car.wheels[1]->steerAngle = 20;
  run(scene, 100);
  Vector3 forward = car.body->rotation() * Vector3::forward();
  // An x component of 0.3 is a heading of roughly 17 degrees to the right.
  EXPECT_GT(forward.x, 0.3f);  // a positive steer angle turns right (+x)
  EXPECT_GT(car.body->position().x, 1);
}

TEST(PhysicsScene, AirborneWheelSpinsUpUnderMotorTorqueAndBrakeStopsIt) {
  PhysicsScene scene;
  scene.setGravity({0, 0, 0});
  Car car = addCar(scene, {0, 10, 0});
  PhysicsWheel& w = *car.wheels[0];
  WheelSettings s = w.settings();
  s.wheelDampingRate = 0;
  // settings() is copied, edited and written back. Damping is zeroed because it would hold the
  // wheel below the computed 10 rad/s.
  w.setSettings(s);
  w.motorTorque = 12.25f;  // I = 0.5 * 20 * 0.35^2 = 1.225: 10 rad/s^2
  run(scene, 50);
  EXPECT_FALSE(w.isGrounded());
  EXPECT_NEAR(w.angularVelocity(), 10, 0.2f);
  w.motorTorque = 0;
  w.brakeTorque = 1000;
  run(scene, 2);
  // The brake could remove 1000 / 1.225 * 0.02 = 16 rad/s in a step, more than the 10 present.
  // Exact zero shows that it stops the wheel and does not reverse it.
  EXPECT_EQ(w.angularVelocity(), 0);
}

}  // namespace
}  // namespace platform
