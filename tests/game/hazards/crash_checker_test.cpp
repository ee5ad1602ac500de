// The crash sensor's cycle: crash, rider thrown off, put back 3 s later (once the vehicle is
// upright), sensor blind for 3 s more.
#include <gtest/gtest.h>

#include "game/hazards/crash_checker.h"
#include "game/hazards/vehicle_resset.h"
#include "game/wheels/driver.h"
#include "game/wheels/driver_physics.h"
#include "game/wheels/steering.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_user_controller.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

using namespace game;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

// Drives the crash cycle by calling the sensor's collision callback directly and then advancing
// simulated time in 0.02 s frames. The fixture assembles the rig by hand, and each test reads the
// outcome back from the sensor, the ragdoll physics, the controller and the bodies' flags. Time
// adds up across the run calls of a test, so their order and lengths decide which phase of the
// cycle an expectation looks at.
platform::WorldOptions stepPerFrame() {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;
  return o;
}

// A weightless rig: vehicle root with steering and controller, rider, ragdoll with one body,
// and the sensor on its own body.
class CrashCheckerTest : public ::testing::Test {
 protected:
  explicit CrashCheckerTest(bool withController = true) : world(stepPerFrame()) {
    world.log().capture();
    root = &world.createObject("Bike");
    // The root stays inactive until the references below are assigned, so the rig does not go live
    // with half its links set.
    root->setActive(false);
    vehicle = &root->addComponent<Vehicle>();
    vehicle->steering = &world.createObject("Steering", root).addComponent<Steering>();
    if (withController) {
      controller = &root->addComponent<VehicleUserController>();
      controller->vehicle = vehicle;
    }
    driver = &world.createObject("Driver", root).addComponent<Driver>();
    GameObject& ragdoll = world.createObject("Ragdoll", root);
    ragdoll.addComponent<platform::BoxCollider>();
    auto& pelvis = ragdoll.addComponent<platform::Rigidbody>();
    pelvis.useGravity = false;
    physics = &ragdoll.addComponent<DriverPhysics>();
    physics->driver = driver;
    physics->driverPhysics = &ragdoll;
    physics->rootBody = &pelvis;
    driver->driverPhysics = physics;
    // The sensor gets a body of its own, apart from the pelvis, because the tests read the
    // kinematic flag of exactly this one.
    GameObject& sensorObject = world.createObject("Sensor", &world.createObject("Head", root));
    sensorObject.addComponent<platform::BoxCollider>();
    sensorObject.addComponent<platform::Rigidbody>().useGravity = false;
    sensor = &sensorObject.addComponent<CrashChecker>();
    root->setActive(true);
    world.runFrames(1);
  }
  // A default-constructed collision is enough to count as a crash, so nothing has to touch in the
  // simulated world.
  void crash() {
    platform::Collision c;
    sensor->onCollisionEnter(c);
  }
  void run(double s) { world.runSeconds(s); }
  bool sensorBodyKinematic() { return sensor->getComponent<platform::Rigidbody>()->isKinematic; }

  platform::World world;
  GameObject* root = nullptr;
  Vehicle* vehicle = nullptr;
  VehicleUserController* controller = nullptr;
  Driver* driver = nullptr;
  DriverPhysics* physics = nullptr;
  CrashChecker* sensor = nullptr;
};

class CrashCheckerWithoutControllerTest : public CrashCheckerTest {
 protected:
  // Passing false leaves `controller` null, so tests on this fixture must not dereference it.
  CrashCheckerWithoutControllerTest() : CrashCheckerTest(false) {}
};

}  // namespace

TEST_F(CrashCheckerTest, CrashThrowsTheRiderOffAndPutsHimBackThreeSecondsLater) {
  ASSERT_TRUE(sensor->isActive);
  ASSERT_FALSE(physics->isRagdoll());
  crash();
  EXPECT_FALSE(sensor->isActive);
  EXPECT_TRUE(physics->isRagdoll());
  EXPECT_FALSE(controller->enabled());
  EXPECT_FALSE(sensor->checker->enabled());
  EXPECT_TRUE(sensorBodyKinematic());
  // 2.9 s stops short of the 3 s wait and the next 0.2 s passes it; the 0.1 s margins are five
  // frames each.
  run(2.9);
  EXPECT_TRUE(physics->isRagdoll());
  run(0.2);
  EXPECT_FALSE(physics->isRagdoll());
  EXPECT_TRUE(controller->enabled());
  EXPECT_TRUE(sensor->checker->enabled());
  EXPECT_FALSE(sensorBodyKinematic());
  // Blind for 3 s after the reset: a second contact is not a crash.
  run(1);
  // About 1.1 s after the reset, so still within the blind time; the 2.1 s that follow bring it to
  // about 3.2 s.
  crash();
  EXPECT_FALSE(physics->isRagdoll());
  run(2.1);
  EXPECT_TRUE(sensor->isActive);
  crash();
  EXPECT_TRUE(physics->isRagdoll());
}

TEST_F(CrashCheckerTest, RiderStaysThrownOffWhileTheVehicleLiesOnItsRoof) {
  crash();
  root->transform().setRotation(Quaternion::angleAxis(180, Vector3::forward()));
  // 4 s outlast the 3 s wait, so only the orientation still keeps the rider off. Once upright, a
  // single frame is enough, with no new wait.
  run(4);
  EXPECT_TRUE(physics->isRagdoll());
  root->transform().setRotation(Quaternion::identity());
  world.runFrames(1);
  EXPECT_FALSE(physics->isRagdoll());
  EXPECT_TRUE(controller->enabled());
}

TEST_F(CrashCheckerWithoutControllerTest, SensorWithoutAControllerDisablesItselfForGood) {
  crash();
  EXPECT_FALSE(sensor->enabled());
  EXPECT_FALSE(physics->isRagdoll());
  // 7 s cover both the 3 s wait and the 3 s blind time, so a late recovery would show up here.
  run(7);
  EXPECT_FALSE(sensor->isActive);
  EXPECT_FALSE(physics->isRagdoll());
}

TEST_F(CrashCheckerTest, WatchdogResetKeepsTheRiddenRagdollsCollidersOffAndPutsACrashedRiderBack) {
  auto& body = root->addComponent<platform::BoxCollider>();
  auto& dog = root->addComponent<VehicleResset>();
  dog.crashCheckers = {sensor};
  auto* ragdollCollider = physics->gameObject().getComponent<platform::BoxCollider>();
  // Riding must already have this collider off, or the check after the first reset would prove
  // nothing about the reset leaving it alone.
  ASSERT_FALSE(ragdollCollider->enabled());
  dog.Resset();
  EXPECT_TRUE(body.enabled());
  EXPECT_TRUE(sensor->checker->enabled());
  EXPECT_FALSE(ragdollCollider->enabled());  // the rider rides: his ragdoll stays out of the world
  crash();
  ASSERT_TRUE(ragdollCollider->enabled());
  dog.Resset();  // the vehicle is upright at once: the rider is put back in the same frame
  EXPECT_FALSE(physics->isRagdoll());
  EXPECT_FALSE(ragdollCollider->enabled());
  EXPECT_TRUE(sensor->checker->enabled());
  EXPECT_TRUE(body.enabled());
}
