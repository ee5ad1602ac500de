// The components over the simulation: fields and transforms into it, poses back out, trigger and
// contact callbacks to every component of both objects, activation, rays and joints.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"

namespace platform {
namespace {

// Records every trigger and contact callback as "phase:otherName".
class Recorder : public Component {
 public:
  // Kept in order of arrival and compared whole, so an extra, missing or swapped callback fails a
  // test.
  std::vector<std::string> events;
  // Counted apart from the events, since a stay comes every step and would swamp the list.
  int stays = 0;
  // A copy, so that a test can look at the contact after the frames have run.
  Collision lastCollision;
  void onTriggerEnter(Collider& o) override { events.push_back("enter:" + o.name()); }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& o) override { events.push_back("exit:" + o.name()); }
  void onCollisionEnter(Collision& c) override {
    events.push_back("hit:" + c.gameObject->name() + "/" + c.gameObject->tag());
    lastCollision = c;
  }
  void onCollisionExit(Collision& c) override { events.push_back("left:" + c.gameObject->name()); }
};

WorldOptions stepPerFrame() {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;  // one physics step per frame
  return o;
}

// The top face is at y = 0: the box is 2 high and centred at -1. The tag is what Recorder writes
// after the slash in "hit:Ground/Road".
GameObject& ground(World& world) {
  GameObject& g = world.createObject("Ground");
  g.setTag("Road");
  g.transform().setPosition({0, -1, 0});
  g.addComponent<BoxCollider>().size = {100, 2, 100};
  return g;
}

// Without gravity the ball keeps to a straight line at the given velocity, so its place after any
// number of steps is simple arithmetic. A test that needs it to fall turns gravity on itself.
GameObject& ball(World& world, Vector3 at, Vector3 velocity) {
  GameObject& b = world.createObject("Ball");
  b.transform().setPosition(at);
  b.addComponent<SphereCollider>().radius = 0.5f;
  auto& rb = b.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity(velocity);
  return b;
}

TEST(PhysicsComponents, TriggerCallbacksReachBothObjectsOncePerOverlapAndStayEveryStep) {
  World world(stepPerFrame());
  GameObject& zone = world.createObject("Zone");
  zone.addComponent<BoxCollider>().isTrigger = true;
  zone.getComponent<BoxCollider>()->size = {2, 2, 2};
  auto& zoneRec = zone.addComponent<Recorder>();
  zoneRec.setEnabled(false);  // callbacks reach disabled components as well
  GameObject& b = ball(world, {-5, 0, 0}, {5, 0, 0});
  auto& ballRec = b.addComponent<Recorder>();
  world.runFrames(100);
  EXPECT_EQ(zoneRec.events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(ballRec.events, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
  // The ball overlaps the zone while its centre is between -1.5 and 1.5 (half the box plus the
  // radius): 3 m at 5 m/s is 0.6 s, or 30 steps. The first is the enter, which leaves 29 stays.
  EXPECT_NEAR(zoneRec.stays, 29, 2);
  // The full 10 m in 2 s: a trigger reports the ball but does not slow it.
  EXPECT_NEAR(b.transform().position().x, -5 + 5 * 100 * 0.02f, 1e-3f);
}

TEST(PhysicsComponents, DeactivatedObjectsAndDisabledCollidersReportNothingAndLeaveTheWorld) {
  World world(stepPerFrame());
  GameObject& zone = world.createObject("Zone");
  auto& box = zone.addComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = {4, 4, 4};
  auto& rec = zone.addComponent<Recorder>();
  // Starts at rest in the middle of the zone, so the enter comes from the overlap alone, without
  // any movement across the edge.
  GameObject& b = ball(world, {0, 0, 0}, {});
  world.runFrames(5);
  EXPECT_EQ(rec.events, std::vector<std::string>{"enter:Ball"});

  // Deactivated inside the zone: no exit now, no stay while away, a fresh entry on return.
  b.setActive(false);
  // Taken after the deactivation and before the next step, so any stay from here on would show.
  int stays = rec.stays;
  world.runFrames(5);
  EXPECT_EQ(rec.stays, stays);
  RaycastHit hit;
  // Triggers are ignored so that the zone cannot be hit; the ball is all the ray could find, and a
  // miss means it has left the simulation.
  EXPECT_FALSE(world.system<Physics>().raycast({0, 10, 0}, {0, -1, 0}, hit, 20, Physics::kAllLayers,
                                               QueryTriggerInteraction::Ignore));
  b.setActive(true);
  world.runFrames(2);
  // Two enters with no exit between them: going inactive drops the overlap silently, and coming
  // back starts a new one.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"enter:Ball", "enter:Ball"}));

  box.setEnabled(false);
  stays = rec.stays;
  world.runFrames(5);
  EXPECT_EQ(rec.stays, stays);
  // Disabling the zone's collider is just as silent, so the list stays at the two enters.
  EXPECT_EQ(rec.events.size(), 2u);
}

TEST(PhysicsComponents, ContactNamesTheOtherObjectWithItsTagImpulseAndSpeed) {
  World world(stepPerFrame());
  ground(world);
  GameObject& crate = world.createObject("Crate");
  // The crate is 1 high, so its bottom has 5 m to fall, which takes about 1 s of the 2 s run; the
  // rest lets it settle.
  crate.transform().setPosition({0, 5.5f, 0});
  crate.addComponent<BoxCollider>();
  crate.addComponent<Rigidbody>().mass = 4;
  auto& rec = crate.addComponent<Recorder>();
  world.runFrames(100);
  // An assert, because the checks below read the recorded contact. A single event also means the
  // crate neither bounced clear nor hit again.
  ASSERT_EQ(rec.events, std::vector<std::string>{"hit:Ground/Road"});
  const Collision& c = rec.lastCollision;
  EXPECT_GT(c.contactCount, 0);
  EXPECT_GT(c.impulse.y, 0);                                // pushed up, on the crate's side
  EXPECT_NEAR(c.relativeVelocity.magnitude(), 9.9f, 0.5f);  // sqrt(2 g 5) at impact
  // The normal points from the ground towards the crate, the object that got the callback.
  EXPECT_NEAR(c.contacts()[0].normal.y, 1, 1e-3f);
  // The ground has a collider but no Rigidbody, so there is none to report.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);  // pose written back
  crate.transform().setPosition({0, 5, 0});                  // moving the transform teleports
  world.runFrames(2);
  EXPECT_EQ(rec.events.back(), "left:Ground");
}

TEST(PhysicsComponents, KinematicFieldFreezesAndReleasesAndTransformsDriveKinematicBodies) {
  World world(stepPerFrame());
  GameObject& b = world.createObject("Body");
  b.transform().setPosition({0, 20, 0});
  b.addComponent<BoxCollider>();
  auto& rb = b.addComponent<Rigidbody>();
  world.runFrames(20);
  float y = b.transform().position().y;
  rb.isKinematic = true;  // a field change takes effect at the next step
  world.runFrames(10);
  // After 20 steps the body falls at 20 * 9.81 * 0.02 = 3.9 m/s, about 0.08 m a step, so the
  // tolerance allows one step of falling and no more.
  EXPECT_NEAR(b.transform().position().y, y, 0.08f);
  y = b.transform().position().y;
  b.transform().setPosition({3, y, 0});
  world.runFrames(1);
  EXPECT_FLOAT_EQ(rb.position().x, 3);
  // The setter and the plain field above are two ways to the same switch, and the test uses one
  // for each direction.
  rb.setKinematic(false);
  world.runFrames(1);
  // Exactly one step of gravity: the 3.9 m/s from before the freeze must not come back on release.
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 1e-3f);
}

TEST(PhysicsComponents, ChildCollidersRideOnTheParentBodyAndRaysReportThem) {
  World world(stepPerFrame());
  // Without gravity the car stays at its height, so the distances below depend only on z.
  world.system<Physics>().setGravity({0, 0, 0});
  GameObject& car = world.createObject("Car");
  car.transform().setPosition({0, 0, 10});
  auto& rb = car.addComponent<Rigidbody>();
  GameObject& bumper = world.createObject("Bumper", &car);
  bumper.transform().setLocalPosition({0, 0, -2});
  bumper.setLayer(9);
  auto& box = bumper.addComponent<BoxCollider>();
  box.size = {2, 1, 0.5f};
  world.runFrames(1);
  RaycastHit hit;
  ASSERT_TRUE(world.system<Physics>().raycast({0, 0, 0}, {0, 0, 1}, hit));
  // The collider is the child's, while the rigidbody and the transform are those of the parent
  // that carries it.
  EXPECT_EQ(hit.collider, &box);
  EXPECT_EQ(hit.rigidbody, &rb);
  EXPECT_EQ(hit.transform, &car.transform());
  // The bumper's centre is at 10 - 2 = 8 and it is 0.5 deep, so its near face is at 7.75.
  EXPECT_NEAR(hit.distance, 7.75f, 0.01f);
  // The mask has all layers but 9, the bumper's own. The car has no other collider, so the ray
  // finds nothing.
  EXPECT_FALSE(world.system<Physics>().raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 9)));
  rb.setVelocity({0, 0, 1});
  // One second at 1 m/s, which moves the face from 7.75 to 8.75: the child's collider has to
  // follow the body.
  world.runFrames(50);
  ASSERT_TRUE(world.system<Physics>().raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.75f, 0.02f);
}

TEST(PhysicsComponents, IgnoredColliderPairLetsABodyFallThrough) {
  World world(stepPerFrame());
  auto& floor = *ground(world).getComponent<BoxCollider>();
  GameObject& crate = world.createObject("Crate");
  crate.transform().setPosition({0, 1, 0});
  auto& box = crate.addComponent<BoxCollider>();
  crate.addComponent<Rigidbody>();
  world.system<Physics>().ignoreCollision(box, floor);
  // Asked with the two colliders the other way round, since the pair has no order.
  EXPECT_TRUE(world.system<Physics>().getIgnoreCollision(floor, box));
  world.runFrames(50);
  // A second of free fall is about 4.9 m, from 1 to roughly -3.9. The floor's underside is at -2,
  // so the crate has gone right through it.
  EXPECT_LT(crate.transform().position().y, -2);
}

TEST(PhysicsComponents, BadColliderFieldsAreReportedWithTheObjectAndTheReason) {
  World world(stepPerFrame());
  // Has to start before the frames run, as the report is made while stepping.
  auto& capture = world.log().capture();
  GameObject& b = world.createObject("Wheel Rim");
  b.addComponent<SphereCollider>().radius = -1;
  world.runFrames(3);
  // Three frames and one report: a bad field is not reported again at each step while it stays the
  // same.
  EXPECT_EQ(capture.count("SphereCollider on 'Wheel Rim': sphere radius must be positive"), 1);
  b.getComponent<SphereCollider>()->radius = 1;
  world.runFrames(1);
  // Once the radius is valid the sphere joins the simulation at the next step, with no need to add
  // the component again.
  EXPECT_TRUE(world.system<Physics>().raycast({0, 10, 0}, {0, -1, 0}, 20));
}

TEST(PhysicsComponents, HingeJointMotorFieldsTakeEffectAtTheNextStep) {
  World world(stepPerFrame());
  world.system<Physics>().setGravity({0, 0, 0});
  GameObject& wheel = world.createObject("Wheel");
  wheel.addComponent<BoxCollider>().size = {1, 0.2f, 1};
  auto& rb = wheel.addComponent<Rigidbody>();
  // Set by hand so that the motor's effect does not depend on the box's size and mass; with no
  // angular drag either, nothing holds the wheel back from the motor's speed.
  rb.inertiaTensor = {1, 1, 1};
  rb.angularDrag = 0;
  auto& hinge = wheel.addComponent<HingeJoint>();
  hinge.axis = {0, 1, 0};
  world.runFrames(10);
  // The baseline: with the motor off the hinge does not turn by itself.
  EXPECT_NEAR(hinge.velocity(), 0, 1e-3f);
  hinge.useMotor = true;
  hinge.motor = {90, 100, false};
  world.runFrames(20);
  EXPECT_NEAR(hinge.velocity(), 90, 1);
  // The hinge gives degrees per second and the body radians: 90 degrees is 1.5708.
  EXPECT_NEAR(rb.angularVelocity().y, 1.5708f, 0.02f);
}

TEST(PhysicsComponents, WheelCollidersOnChildObjectsCarryAndDriveTheCar) {
  World world(stepPerFrame());
  ground(world);
  GameObject& car = world.createObject("Car");
  car.transform().setPosition({0, 1.0f, 0});
  car.addComponent<BoxCollider>().size = {1.8f, 0.6f, 4};
  auto& rb = car.addComponent<Rigidbody>();
  rb.mass = 1000;
  std::vector<WheelCollider*> wheels;
  // Goes through z within x, so wheels[0] is a rear one, at z = -1.4.
  for (float x : {-0.8f, 0.8f})
    for (float z : {-1.4f, 1.4f}) {
      GameObject& w = world.createObject("Wheel", &car);
      w.transform().setLocalPosition({x, -0.2f, z});
      auto& wc = w.addComponent<WheelCollider>();
      wc.radius = 0.35f;
      wheels.push_back(&wc);
    }
  world.runFrames(100);
  for (auto* w : wheels) {
    EXPECT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_EQ(hit.collider->name(), "Ground");
  }
  // Four wheels at 200 / 0.35 push with about 2290 N, some 2.3 m/s2 for 1000 kg, or 4.6 m/s after
  // 2 s. The bound of 3 leaves room for losses.
  for (auto* w : wheels) w->motorTorque = 200;
  world.runFrames(100);
  EXPECT_GT(rb.velocity().z, 3);
  // At 3 m/s a wheel of radius 0.35 turns at 8.6 rad/s, about 82 rpm, so 60 is well within reach.
  EXPECT_GT(wheels[0]->rpm(), 60);
  // While the car turns, each wheel sits exactly where its object sits on the car, step after step.
  for (auto* w : wheels)
    if (w->transform().localPosition().z > 0) w->steerAngle = 20;
  world.runFrames(50);
  // Makes sure that the car really has turned, since the comparison of wheel centres below would
  // prove little on a car still facing +z.
  EXPECT_GT(Quaternion::angle(car.transform().rotation(), Quaternion{}), 5);
  for (auto* w : wheels) {
    ASSERT_NE(w->wheel(), nullptr);
    // Compared exactly, not within a tolerance: a centre worked out by way of the turned world
    // pose would pick up rounding errors.
    EXPECT_EQ(w->wheel()->settings().center, w->transform().localPosition());
    w->steerAngle = 0;
  }
  for (auto* w : wheels) {
    // The motor goes off as the brake comes on, so that the two do not work against each other.
    w->motorTorque = 0;
    w->brakeTorque = 3000;
  }
  world.runFrames(150);
  EXPECT_LT(rb.velocity().magnitude(), 0.05f);
}

TEST(PhysicsComponents, RemovingTheBodyBeforeTheWheelCollidersOnItsObjectLeavesNoWheelBehind) {
  World world(stepPerFrame());
  ground(world);
  GameObject& car = world.createObject("Car");
  car.transform().setPosition({0, 1.0f, 0});
  car.addComponent<BoxCollider>().size = {1.8f, 0.6f, 4};
  auto& rb = car.addComponent<Rigidbody>();
  rb.mass = 1000;
  std::vector<WheelCollider*> wheels;
  for (float x : {-0.8f, 0.8f})
    for (float z : {-1.4f, 1.4f}) {
      // Here the wheel colliders are on the car itself, set apart by their centres, so they share
      // an object with the body that is removed first.
      auto& wc = car.addComponent<WheelCollider>();
      wc.center = {x, -0.2f, z};
      wc.radius = 0.35f;
      wheels.push_back(&wc);
    }
  world.runFrames(20);
  for (auto* w : wheels) ASSERT_TRUE(w->isGrounded());
  // Destroys the Rigidbody alone. The wheel colliders live on, and the pointers to them stay
  // usable until the car goes.
  world.destroy(rb);
  world.runFrames(5);
  for (auto* w : wheels) {
    EXPECT_FALSE(w->isGrounded());
    // A pointer left here would refer to a wheel whose body is gone.
    EXPECT_EQ(w->wheel(), nullptr);
  }
  world.destroy(car);  // the wheel colliders go after their body
  world.runFrames(2);
}

// Contacts nobody on either object handles are passed over without reaching the components; a
// component that does handle them, added later, hears the very next ones.
TEST(PhysicsComponents, AComponentAddedToAQuietObjectHearsItsNextContacts) {
  World world(stepPerFrame());
  ground(world);
  GameObject& b = ball(world, {0, 0.5f, 0}, {});
  // The helper turns gravity off, and the ball needs it to rest on the ground and to come back
  // down.
  b.getComponent<Rigidbody>()->useGravity = true;
  world.runFrames(20);  // resting on the ground; its components turn out to handle nothing
  auto& recorder = b.addComponent<Recorder>();
  // Thrown up at 8 m/s it is back after 2 * 8 / 9.81 = 1.63 s, about 82 steps, which fits into the
  // 90 run below.
  b.getComponent<Rigidbody>()->setVelocity({0, 8, 0});
  world.runFrames(10);
  // No hit comes first: the ball was already touching the ground when the recorder was added, so
  // the first news is the end of that contact.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"left:Ground"}));
  world.runFrames(80);  // falls back
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"left:Ground", "hit:Ground/Road"}));
}

// Rigidbody fields changed between steps take effect at the next one, and so does a change back
// (the centre of mass back to automatic included).
TEST(PhysicsComponents, RigidbodyFieldsChangedBetweenStepsReachTheBody) {
  World world(stepPerFrame());
  ground(world);
  GameObject& b = ball(world, {0, 3, 0}, {});
  auto& rb = *b.getComponent<Rigidbody>();
  // The step that creates the simulated body; without it there would be nothing for body() to
  // point to.
  world.runFrames(1);
  // Held through all the cases, so each change has to reach this same body.
  PhysicsBody& body = *rb.body();
  struct Case {
    const char* what;
    void (*change)(Rigidbody&);
    bool (*holds)(const PhysicsBody&);
  };
  // The order matters, as each case starts from what the ones before it left: the two that change
  // back need the earlier change to undo.
  const Case cases[] = {
      {"mass", [](Rigidbody& r) { r.mass = 7; }, [](const PhysicsBody& p) { return p.mass() == 7; }},
      {"drag", [](Rigidbody& r) { r.drag = 0.5f; }, [](const PhysicsBody& p) { return p.drag() == 0.5f; }},
      {"gravity", [](Rigidbody& r) { r.useGravity = true; }, [](const PhysicsBody& p) { return p.useGravity(); }},
      {"centre of mass",
       [](Rigidbody& r) {
         r.centerOfMass = {0, -0.2f, 0};
       },
       [](const PhysicsBody& p) {
         return p.centerOfMass() == Vector3{0, -0.2f, 0};
       }},
      {"centre of mass back to automatic",
       [](Rigidbody& r) {
         // The marker in x alone asks for the automatic centre. For a single sphere on its own
         // object that is the origin, hence the check for a length near 0.
         r.centerOfMass = {Rigidbody::kAutomatic, 0, 0};
       },
       [](const PhysicsBody& p) { return p.centerOfMass().magnitude() < 1e-6f; }},
      {"mass back", [](Rigidbody& r) { r.mass = 1; }, [](const PhysicsBody& p) { return p.mass() == 1; }},
  };
  for (const Case& c : cases) {
    c.change(rb);
    // One step is all a change gets to arrive in the body.
    world.runFrames(1);
    EXPECT_TRUE(c.holds(body)) << c.what;
  }
}

}  // namespace
}  // namespace platform
