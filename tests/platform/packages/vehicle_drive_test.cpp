// The car drive on wheel colliders, on flat ground: what the torques, the mass and the tyre
// grip allow, reversing, steering, and leaving a frozen vehicle alone.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/input/input.h"
#include "platform/packages/vehicle_drive.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace platform {
namespace {

constexpr float kG = 9.81f;
constexpr float kDt = 0.02f;
constexpr float kMass = 1200;
constexpr float kRadius = 0.35f;
constexpr float kWheelMass = 20;  // the drive's default
constexpr float kTorque = 500;    // per wheel
// The tyre's friction curve (WheelCollider defaults): full grip up to its extremum, a sliding
// tyre at the asymptote.
constexpr float kPeakGrip = 1.0f, kSlidingGrip = 0.5f;

WorldOptions stepPerFrame() {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = kDt;
  return o;
}

// Flat ground with its top at y = 0, and a car as the level scenes have it: no wheels of its
// own, a 2 x 1.6 x 4.5 m box and 1200 kg.
struct Track {
  World world{stepPerFrame()};
  GameObject* car = nullptr;
  VehicleDrive* drive = nullptr;
  Rigidbody* body = nullptr;
  Input& input = world.system<Input>();

  explicit Track(bool kinematic = false) {
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<BoxCollider>().size = {1000, 2, 1000};
    car = &world.createObject("Car");
    car->transform().setPosition({0, 0.1f, 0});
    body = &car->addComponent<Rigidbody>();
    body->mass = kMass;
    body->isKinematic = kinematic;
    auto& box = car->addComponent<BoxCollider>();
    box.center = {0, 0.9f, 0};
    box.size = {2, 1.6f, 4.5f};
    drive = &car->addComponent<VehicleDrive>();
    drive->maxSpeed = 10;
    drive->motorTorque = kTorque;
    drive->brakeTorque = 1500;  // more than the tyres can pass on: the grip decides
    world.runFrames(60);        // settle on the suspension
  }
  float forwardSpeed() const { return Vector3::dot(body->velocity(), car->transform().forward()); }
  float z() const { return car->transform().position().z; }
  // Steps until the car's forward speed passes `until` (downwards when `falling`).
  int runUntilSpeed(float until, bool falling, int limit = 1000) {
    int steps = 0;
    while (steps < limit && (falling ? forwardSpeed() > until : forwardSpeed() < until)) {
      world.runFrames(1);
      ++steps;
    }
    return steps;
  }
};

TEST(VehicleDrive, WheelsMadeAtTheBoxCornersCarryTheCarClearOfTheGround) {
  Track t;
  ASSERT_EQ(t.drive->wheels().size(), 4u);
  for (WheelCollider* w : t.drive->wheels()) {
    EXPECT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_EQ(hit.collider->name(), "Ground");
    EXPECT_NEAR(hit.force, kMass * kG / 4, kMass * kG / 4 * 0.1f);
  }
  // The box's bottom face rides at the clearance above the ground, level and at rest.
  EXPECT_NEAR(t.car->transform().position().y + 0.1f, t.drive->groundClearance, 0.03f);
  EXPECT_LT(t.body->velocity().magnitude(), 0.05f);
  EXPECT_GT(t.car->transform().up().y, 0.999f);
}

TEST(VehicleDrive, FullThrottleAcceleratesAsTorqueAndMassPredictUpToTopSpeedAndBrakesStopWithinGrip) {
  Track t;
  t.input.setVirtualAxis("Vertical", 1);
  t.world.runSeconds(1.5);
  // F = 4 T / r. Upper bound: all of it moves the car; lower bound: the wheels' own inertia
  // (4 I / r^2 = 2 m_wheel) takes its share, and a little goes into damping.
  const float force = 4 * kTorque / kRadius;
  const float fastest = force / kMass * 1.5f;
  const float slowest = force / (kMass + 2 * kWheelMass) * 1.5f * 0.95f;
  EXPECT_LE(t.forwardSpeed(), fastest);
  EXPECT_GE(t.forwardSpeed(), slowest);
  EXPECT_GT(t.drive->wheels()[0]->rpm(), 0);

  // The motor is cut at maxSpeed: at most one step of acceleration beyond it.
  float top = 0;
  for (int i = 0; i < 300; ++i) {
    t.world.runFrames(1);
    top = std::max(top, t.forwardSpeed());
  }
  EXPECT_LE(top, 10 + force / kMass * kDt * 1.5f);
  EXPECT_GE(t.forwardSpeed(), 9.5f);
  EXPECT_NEAR(t.car->transform().position().x, 0, 0.1f);

  // Braking from top speed: no shorter than the tyres' peak grip allows (v^2 / 2 mu g), no
  // longer than sliding tyres would take.
  const float v0 = t.forwardSpeed();
  const float z0 = t.z();
  t.input.setVirtualAxis("Vertical", -1);
  int steps = t.runUntilSpeed(0.5f, true);
  EXPECT_LT(steps, 1000);
  const float distance = t.z() - z0;
  EXPECT_GE(distance, v0 * v0 / (2 * kPeakGrip * kG) * 0.95f);
  EXPECT_LE(distance, v0 * v0 / (2 * kSlidingGrip * kG));

  // Released: the hold keeps it where it stopped.
  t.input.setVirtualAxis("Vertical", 0);
  t.world.runSeconds(2);
  EXPECT_LT(t.body->velocity().magnitude(), 0.1f);
}

TEST(VehicleDrive, OnScreenPedalsDriveBrakeAndThenReverseUpToTheReverseLimit) {
  Track t;
  t.input.setVirtualButton("Accelerate", true);
  t.world.runSeconds(1.5);
  EXPECT_GT(t.forwardSpeed(), 4);
  t.input.setVirtualButton("Accelerate", false);
  t.input.setVirtualButton("Brake", true);
  // The brake first stops the car, with the wheels never driven backwards meanwhile.
  int steps = 0;
  while (t.forwardSpeed() > 0.5f && steps < 500) {
    t.world.runFrames(1);
    ++steps;
    for (WheelCollider* w : t.drive->wheels()) ASSERT_GE(w->motorTorque, 0) << "step " << steps;
  }
  ASSERT_LT(steps, 500);
  // Then it reverses, at half of maxSpeed at most.
  float slowest = 0;
  for (int i = 0; i < 400; ++i) {
    t.world.runFrames(1);
    slowest = std::min(slowest, t.forwardSpeed());
  }
  EXPECT_LT(t.forwardSpeed(), -4.5f);
  EXPECT_GE(slowest, -5 - 4 * kTorque / kRadius / kMass * kDt * 1.5f);
  EXPECT_LT(t.z(), -5);
}

TEST(VehicleDrive, ReleasedThrottleRollsOutUnderTheLightRollingBrake) {
  Track t;
  t.input.setVirtualAxis("Vertical", 1);
  t.world.runSeconds(1.5);
  t.input.setVirtualAxis("Vertical", 0);
  t.world.runFrames(1);
  const float v0 = t.forwardSpeed();
  t.world.runSeconds(0.5);
  // rollingBrake of brakeTorque on each wheel: F = 4 * 0.25 * 1500 / r, slowing the car and
  // its wheels (4 I / r^2 = 2 m_wheel).
  const float force = 4 * t.drive->rollingBrake * 1500 / kRadius;
  const float drop = v0 - t.forwardSpeed();
  EXPECT_GE(drop, force / (kMass + 2 * kWheelMass) * 0.5f * 0.9f);
  EXPECT_LE(drop, force / kMass * 0.5f * 1.1f);
  EXPECT_GT(t.forwardSpeed(), 0);  // still rolling
}

TEST(VehicleDrive, SteeringTurnsTheHeadingTowardsTheInput) {
  for (float steer : {1.0f, -1.0f}) {
    SCOPED_TRACE("Horizontal " + std::to_string(steer));
    Track t;
    t.input.setVirtualAxis("Vertical", 0.6f);
    t.input.setVirtualAxis("Horizontal", steer);
    t.world.runSeconds(3);
    const Vector3 forward = t.car->transform().forward();
    // Left-handed, y up: a positive input turns right, towards +x.
    EXPECT_GT(forward.x * steer, 0.3f);
    EXPECT_GT(t.car->transform().position().x * steer, 1);
    EXPECT_GT(t.car->transform().up().y, 0.95f);  // still on its wheels
    // At speed the wheels turn less than at standstill.
    EXPECT_LT(std::fabs(t.drive->steerAngle), t.drive->maxSteerAngle);
  }
}

TEST(VehicleDrive, KinematicVehicleStaysPutAndDrivesOnceReleased) {
  Track t(true);
  const Vector3 start = t.car->transform().position();
  t.input.setVirtualAxis("Vertical", 1);
  t.world.runSeconds(2);
  EXPECT_EQ(t.car->transform().position(), start);
  t.body->isKinematic = false;
  t.world.runSeconds(2);
  EXPECT_GT(t.z() - start.z, 2);
}

TEST(VehicleDrive, DrivesOnTheWheelCollidersTheVehicleHas) {
  World world(stepPerFrame());
  GameObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<BoxCollider>().size = {200, 2, 200};
  GameObject& cart = world.createObject("Cart");
  cart.transform().setPosition({0, 0.8f, 0});
  cart.addComponent<BoxCollider>().size = {1.6f, 0.4f, 3};
  cart.addComponent<Rigidbody>().mass = 600;
  for (float x : {-0.7f, 0.7f})
    for (float z : {-1.1f, 1.1f}) {
      GameObject& w = world.createObject("Wheel", &cart);
      w.transform().setLocalPosition({x, -0.2f, z});
      w.addComponent<WheelCollider>().radius = 0.3f;
    }
  auto& drive = cart.addComponent<VehicleDrive>();
  world.system<Input>().setVirtualAxis("Vertical", 1);
  world.system<Input>().setVirtualAxis("Horizontal", 1);
  world.runFrames(10);
  ASSERT_EQ(drive.wheels().size(), 4u);
  EXPECT_EQ(cart.getComponents<WheelCollider>().size(), 0u);  // none made
  for (WheelCollider* w : drive.wheels()) {
    EXPECT_EQ(w->gameObject().name(), "Wheel");
    EXPECT_GT(w->motorTorque, 0);
    // Only the front pair steers.
    if (w->transform().localPosition().z > 0) EXPECT_GT(w->steerAngle, 0);
    else EXPECT_EQ(w->steerAngle, 0);
  }
  world.runSeconds(1);
  EXPECT_GT(cart.transform().position().z, 0.5f);
}

}  // namespace
}  // namespace platform
