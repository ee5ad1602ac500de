// The vehicle's speed commands reaching its wheels, and the controller's choice of command.
#include <vector>

#include <gtest/gtest.h>

#include "game/wheels/steering.h"
#include "game/wheels/vehicle.h"
#include "game/wheels/vehicle_input.h"
#include "game/wheels/vehicle_user_controller.h"
#include "game/wheels/wheel.h"
#include "platform/core/world.h"
#include "platform/core/world_options.h"

using namespace game;
using platform::GameObject;

namespace {

platform::WorldOptions stepPerFrame() {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;  // one physics step per frame
  return o;
}

// A bike without bodies: a steering pivot carrying the front wheel (brake, no motor) and a rear
// motor wheel. Acceleration 5 m/s^2, limit 20 m/s, 20 hp.
class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() : world(stepPerFrame()) {
    world.log().capture();
    root = &world.createObject("Bike");
    root->setActive(false);
    vehicle = &root->addComponent<Vehicle>();
    vehicle->parameters = {20, 5, 20, 150};
    GameObject& pivot = world.createObject("Steering", root);
    steering = &pivot.addComponent<Steering>();
    steering->parameters.velocity = 100;
    steering->parameters.limit = 30;
    front = &world.createObject("FrontWheel", &pivot).addComponent<Wheel>();
    rear = &world.createObject("RearWheel", root).addComponent<Wheel>();
    vehicle->steering = steering;
    vehicle->wheels = {front, rear};
    vehicle->wheelsParameters = {{"", false, true, 10, 0, 0, ""}, {"", true, true, 10, 0, 0, ""}};
    vehicle->SetWheels();
    controller = &root->addComponent<VehicleUserController>();
    controller->vehicle = vehicle;
    controller->isMain = true;
    controller->OnInput.add([this](VehiclesInputType k) { reported.push_back(k); });
  }
  void start() { root->setActive(true); }
  void step(int n = 1) { world.runFrames(n); }

  platform::World world;
  GameObject* root = nullptr;
  Vehicle* vehicle = nullptr;
  Steering* steering = nullptr;
  Wheel* front = nullptr;
  Wheel* rear = nullptr;
  VehicleUserController* controller = nullptr;
  std::vector<VehiclesInputType> reported;
};

}  // namespace

TEST_F(VehicleTest, SetWheelsSharesThePowerAmongTheMotorWheels) {
  EXPECT_EQ(rear->horsepower, 20);  // the only motor wheel
  EXPECT_EQ(front->horsepower, 20);
  EXPECT_EQ(front->maxVelocityMPS, 20);
  EXPECT_EQ(vehicle->wheelsParameters[0].name, "FrontWheel");
  start();
  EXPECT_TRUE(front->isFront());
  EXPECT_FALSE(rear->isFront());
  // 20 hp x 746 W / 20 m/s = 746 N of traction.
  EXPECT_NEAR(rear->tractionForce(), 746, 1e-3f);
}

TEST_F(VehicleTest, GasDrivesOnlyTheMotorWheelAndBoostReachesTheLimit) {
  start();
  VehicleInput::gas = 1;
  step(10);
  EXPECT_GT(vehicle->velocityMPS, 0);
  EXPECT_FLOAT_EQ(rear->velocityMPS, vehicle->velocityMPS);
  EXPECT_EQ(front->velocityMPS, 0);
  EXPECT_EQ(reported.back(), VehiclesInputType::Gas);
  VehicleInput::forceAccelerate = 1;
  step(2);  // + 5 x 100 x 0.02 = 10 m/s per step
  EXPECT_FLOAT_EQ(vehicle->velocityMPS, 20);
  // The boost clamps the command to exactly the limit; the wheel follows it there.
  EXPECT_FLOAT_EQ(rear->velocityMPS, 20);
  EXPECT_EQ(reported.back(), VehiclesInputType::ForceAccelerate);
}

TEST_F(VehicleTest, FrontBrakeHoldsTheFrontWheelAndLetsTheRearCommandDecay) {
  start();
  vehicle->velocityMPS = 10;
  vehicle->StartBrake(true);
  EXPECT_TRUE(front->isBraking);
  EXPECT_FALSE(rear->isBraking);  // a motor wheel ignores the brake events
  EXPECT_EQ(vehicle->brakeVelocityMPS, 10);
  VehicleInput::frontBrake = 1;
  step(1);
  EXPECT_NEAR(vehicle->velocityMPS, 9.0f, 1e-4f);
  EXPECT_NEAR(front->velocityMPS, 9.0f, 1e-4f);
  EXPECT_NEAR(vehicle->brakeVelocityMPS, 9.9f, 1e-4f);
  EXPECT_NEAR(rear->velocityMPS, 9.9f, 1e-4f);
  vehicle->EndBrake(true);
  EXPECT_FALSE(front->isBraking);
}

TEST_F(VehicleTest, BackBrakeSlowsTheRearWheelWithTheMainCommand) {
  start();
  vehicle->velocityMPS = 10;
  vehicle->StartBrake(false);
  VehicleInput::backBrake = 1;
  step(1);
  EXPECT_NEAR(vehicle->velocityMPS, 9.0f, 1e-4f);
  EXPECT_NEAR(rear->velocityMPS, 9.0f, 1e-4f);
  EXPECT_NEAR(vehicle->brakeVelocityMPS, 9.9f, 1e-4f);  // decayed once for the front wheel
  EXPECT_EQ(front->velocityMPS, 0);                     // not a motor wheel: untouched
  EXPECT_EQ(reported.back(), VehiclesInputType::BackBrake);
}

TEST_F(VehicleTest, BothBrakesHeldOnlyTheFrontActs) {
  start();
  vehicle->velocityMPS = 10;
  VehicleInput::frontBrake = 1;
  VehicleInput::backBrake = 1;
  VehicleInput::gas = 1;
  step(1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], VehiclesInputType::FrontBrake);
}

TEST_F(VehicleTest, ReleasedThrottleCoastsWithoutReporting) {
  start();
  vehicle->velocityMPS = 10;
  step(1);
  EXPECT_NEAR(vehicle->velocityMPS, 9.9f, 1e-4f);
  EXPECT_TRUE(reported.empty());
}

TEST_F(VehicleTest, SteeringTurnsWithinTheLimitAndCentresOnSmallInput) {
  start();
  VehicleInput::steering = -1;  // left: the command turn is positive
  step(50);
  EXPECT_GT(controller->turn, 0.9f);
  EXPECT_FLOAT_EQ(steering->angle, 30);
  EXPECT_EQ(reported.back(), VehiclesInputType::RightSteering);  // reported as the code names it
  // A small input smooths down to |turn| <= 0.1: the pivot returns at half rate, then snaps to 0.
  VehicleInput::steering = -0.05f;
  step(20);
  EXPECT_LE(controller->turn, 0.1f);
  EXPECT_LT(steering->angle, 30);
  step(40);
  EXPECT_EQ(steering->angle, 0);
}

TEST_F(VehicleTest, StopControlZeroesTheCommandAndTakesControlAway) {
  start();
  VehicleInput::gas = 1;
  step(5);
  vehicle->StopControl();
  EXPECT_EQ(vehicle->velocityMPS, 0);
  EXPECT_EQ(rear->velocityMPS, 0);
  EXPECT_FALSE(controller->enabled());
}

TEST_F(VehicleTest, BrakeEventsReachTheControllerUntilItIsDestroyed) {
  start();
  VehicleInput::StartBreak->raise(true);
  EXPECT_TRUE(front->isBraking);
  VehicleInput::EndBreak->raise(true);
  EXPECT_FALSE(front->isBraking);
  world.destroy(*controller);
  step(1);
  VehicleInput::StartBreak->raise(true);  // no handler left behind for the destroyed controller
  EXPECT_FALSE(front->isBraking);
  EXPECT_TRUE(VehicleInput::StartBreak->empty());
}
