// A kinematic lift made of child colliders (a floor and two gates) carrying a resting body up:
// hiding a gate while the lift moves, by deactivating its object or disabling its collider, and
// showing it again, must neither stop the lift's floor for a step nor throw what stands on it;
// nor may the lift's body, disabled for a while and enabled again.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/packages/vehicle_drive.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {
namespace {

constexpr float kDt = 0.02f;
constexpr float kLiftSpeed = 1;  // m/s upwards

WorldOptions stepPerFrame() {
  WorldOptions o;
  o.readBuildList = false;
  o.frameTime = kDt;
  return o;
}

enum class Rider { Crate, Car };
enum class Hide { DeactivateObject, DisableCollider };

struct LiftCase {
  Rider rider;
  Hide hide;
  std::string name;
};

// The worst of a stretch of steps.
struct Ride {
  float riderUpSpeed = 0;    // highest upward speed of the rider
  float riderOffset = 0;     // furthest the rider got from its height over the floor
  float liftSpeedError = 0;  // furthest the lift's own speed got from the speed it is moved at
};

// The lift's floor top is at the lift object's height; the gates stand at both ends.
struct Lift {
  World world{stepPerFrame()};
  GameObject* lift = nullptr;
  Rigidbody* liftBody = nullptr;
  GameObject* gate = nullptr;
  GameObject* rider = nullptr;
  Rigidbody* riderBody = nullptr;

  explicit Lift(Rider kind) {
    lift = &world.createObject("Lift");
    liftBody = &lift->addComponent<Rigidbody>();
    liftBody->isKinematic = true;
    GameObject& floor = world.createObject("Floor", lift);
    floor.transform().setLocalPosition({0, -0.2f, 0});
    floor.addComponent<BoxCollider>().size = {6, 0.4f, 8};
    for (float z : {-4.1f, 4.1f}) {
      GameObject& g = world.createObject("Gate", lift);
      g.transform().setLocalPosition({0, 1, z});
      g.addComponent<BoxCollider>().size = {6, 2, 0.2f};
      if (!gate) gate = &g;
    }
    rider = &world.createObject(kind == Rider::Car ? "Car" : "Crate");
    riderBody = &rider->addComponent<Rigidbody>();
    auto& box = rider->addComponent<BoxCollider>();
    if (kind == Rider::Car) {
      // As the level scenes have a car: the drive makes its wheel colliders at the box corners.
      riderBody->mass = 1200;
      box.center = {0, 0.9f, 0};
      box.size = {2, 1.6f, 4.5f};
      rider->addComponent<VehicleDrive>();
      rider->transform().setPosition({0, 0.1f, 0});
    } else {
      riderBody->mass = 500;
      rider->transform().setPosition({0, 0.55f, 0});
    }
    world.runFrames(100);  // settle on the standing lift
  }

  float riderHeight() const { return rider->transform().position().y - lift->transform().position().y; }

  // Moves the lift up for `steps` steps, its transform set before each step as the lift's script
  // does.
  Ride rise(int steps) {
    Ride r;
    const float height = riderHeight();
    for (int i = 0; i < steps; ++i) {
      Vector3 p = lift->transform().position();
      lift->transform().setPosition({p.x, p.y + kLiftSpeed * kDt, p.z});
      world.runFrames(1);
      r.riderUpSpeed = std::max(r.riderUpSpeed, riderBody->velocity().y);
      r.riderOffset = std::max(r.riderOffset, std::fabs(riderHeight() - height));
      r.liftSpeedError = std::max(r.liftSpeedError, std::fabs(liftBody->velocity().y - kLiftSpeed));
    }
    return r;
  }

  void setGateShown(Hide how, bool shown) {
    if (how == Hide::DeactivateObject) gate->setActive(shown);
    else gate->getComponent<BoxCollider>()->setEnabled(shown);
  }
};

class KinematicLift : public testing::TestWithParam<LiftCase> {};

TEST_P(KinematicLift, HidingAndShowingAGateKeepsTheFloorMovingAndTheRiderOnIt) {
  const LiftCase& c = GetParam();
  Lift lift(c.rider);
  lift.rise(50);  // up to speed; a car's suspension has taken the start
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "gate shown again" : "gate hidden");
    lift.setGateShown(c.hide, shown);
    Ride r = lift.rise(50);
    EXPECT_LT(r.liftSpeedError, 1e-3f);
    EXPECT_LT(r.riderUpSpeed, kLiftSpeed + 0.1f);
    EXPECT_LT(r.riderOffset, 0.02f);
  }
  EXPECT_NEAR(lift.lift->transform().position().y, 3, 1e-3f);
}

// Disabled, the lift's body leaves the world (its colliders stay, as static ones following the
// object); enabled again, it must be where its object has got to, not sweep up there in one step.
TEST(KinematicLiftBody, ReenabledAfterMovingItCarriesTheRiderOnAtItsSpeed) {
  Lift lift(Rider::Crate);
  lift.rise(50);
  const float height = lift.riderHeight();
  lift.liftBody->setEnabled(false);
  lift.rise(25);
  lift.liftBody->setEnabled(true);
  Ride r = lift.rise(50);
  EXPECT_LT(r.riderUpSpeed, kLiftSpeed + 0.5f);
  EXPECT_LT(r.liftSpeedError, kLiftSpeed + 1e-3f);  // at most the step it stands still in
  EXPECT_NEAR(lift.riderHeight(), height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Riders, KinematicLift,
                         testing::Values(LiftCase{Rider::Crate, Hide::DeactivateObject, "CrateGateObjectDeactivated"},
                                         LiftCase{Rider::Crate, Hide::DisableCollider, "CrateGateColliderDisabled"},
                                         LiftCase{Rider::Car, Hide::DeactivateObject, "CarGateObjectDeactivated"},
                                         LiftCase{Rider::Car, Hide::DisableCollider, "CarGateColliderDisabled"}),
                         [](const testing::TestParamInfo<LiftCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
