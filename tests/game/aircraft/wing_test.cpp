// The wing model against a real body: worked lift values, mirrored twins, still air, spanwise
// wind, control surface deflection, ground effect probes and Brahmagupta areas.
#include <cmath>

#include "aircraft_fixture.h"
#include "game/aircraft/flight/aerofoil.h"
#include "game/aircraft/flight/control_surface.h"
#include "game/aircraft/flight/ground_effect.h"
#include "game/aircraft/flight/wing.h"
#include "platform/physics/backend/physics_body.h"

namespace game::testing {
namespace {

using platform::Quaternion;
using platform::Vector3;

class WingTest : public AircraftTest {
 protected:
  // A level wing along +x, chord along +z, on a body moving with `velocity`.
  Wing& wing(Vector3 scale, int sections, Vector3 velocity, Vector3 offset = {}) {
    if (!plane) plane = &root();
    platform::GameObject& w = child(*plane, "Wing" + std::to_string(++wings));
    w.transform().setLocalPosition(offset);
    w.transform().setLocalScale(scale);
    Wing& wing = w.addComponent<Wing>();
    wing.SectionCount = sections;
    plane->getComponent<platform::Rigidbody>()->setVelocity(velocity);
    wing.link();
    return wing;
  }
  platform::PhysicsBody& body() { return *plane->getComponent<platform::Rigidbody>()->body(); }
  // The force one evaluation leaves on the body.
  Vector3 evaluate(Wing& w) {
    body().clearForces();
    w.applyForces(body());
    return body().accumulatedForce();
  }
  Vector3 torque() { return body().accumulatedTorque(); }

  platform::GameObject* plane = nullptr;
  int wings = 0;
};

// Air meeting the wing from below at `aoa` degrees at `speed`: the body sinks as it flies on.
Vector3 velocityFor(float aoa, float speed) {
  float a = aoa * platform::mathf::deg2Rad;
  return {0, -speed * std::sin(a), speed * std::cos(a)};
}

TEST_F(WingTest, FlatPlateLiftMatchesTheWorkedValuePerSquareMetre) {
  // 50^2 x (10 deg in radians x 2 pi) x 0.645 = 1768 N on one square metre, whatever the cut.
  for (int sections : {1, 10}) {
    plane = nullptr;
    Wing& w = wing({1, 1, 1}, sections, velocityFor(10, 50));
    Vector3 force = evaluate(w);
    Vector3 air = -velocityFor(10, 50);
    Vector3 liftDir = Vector3::cross(Vector3::right(), air).normalized();
    EXPECT_NEAR(Vector3::dot(force, liftDir), 1768.4f, 2.0f) << sections << " sections";
    EXPECT_NEAR(Vector3::dot(force, air.normalized()), 1 * 2500 * 0.045f * 0.645f, 0.5f);
    EXPECT_NEAR(w.AngleOfAttack, 10, 0.01f);
    EXPECT_NEAR(w.WingArea, 1, 1e-5f);
  }
}

TEST_F(WingTest, AMirroredWingLiftsLikeItsTwin) {
  Vector3 v = velocityFor(6, 40);
  Wing& right = wing({4, 1, 1.5f}, 10, v, {2, 0, 0});
  Vector3 rightForce = evaluate(right);
  float rightAoa = right.AngleOfAttack;
  Wing& left = wing({-4, 1, 1.5f}, 10, v, {-2, 0, 0});
  Vector3 leftForce = evaluate(left);
  EXPECT_NEAR(left.AngleOfAttack, rightAoa, 1e-4f);
  EXPECT_GT(rightAoa, 0);
  EXPECT_NEAR((leftForce - rightForce).magnitude(), 0, 1e-2f);
  EXPECT_GT(leftForce.y, 0);
  // Placed symmetrically, the twins roll the body in opposite senses.
  body().clearForces();
  right.applyForces(body());
  left.applyForces(body());
  EXPECT_NEAR(torque().z, 0, 1.0f);
}

TEST_F(WingTest, StillAirAndSpanwiseWindGiveNoForce) {
  struct Case {
    const char* what;
    Vector3 velocity;
  } cases[] = {{"at rest", {}}, {"wind along the span", {30, 0, 0}}};
  for (auto& c : cases) {
    plane = nullptr;
    Wing& w = wing({3, 1, 1}, 10, c.velocity);
    Vector3 force = evaluate(w);
    EXPECT_EQ(force, Vector3{}) << c.what;
    EXPECT_EQ(torque(), Vector3{}) << c.what;
  }
}

TEST_F(WingTest, RotationAddsTheWindOfTheTurningBody) {
  // A body rolling about its forward axis: the wing out to the side moves through still air
  // and feels the wind of its own motion.
  Wing& w = wing({4, 1, 1}, 1, {0, 0, 0}, {4, 0, 0});
  plane->getComponent<platform::Rigidbody>()->setAngularVelocity({0, 0, 1});
  Vector3 force = evaluate(w);
  EXPECT_GT(std::fabs(force.y), 1.0f);
}

TEST_F(WingTest, AileronDeflectionRaisesTheAngleOfOnlyItsSections) {
  Wing& w = wing({5, 1, 1}, 5, velocityFor(4, 40));
  auto& surface = w.gameObject().addComponent<ControlSurface>();
  surface.AffectedSections = {false, false, false, true};  // shorter than the section count
  surface.CurrentDeflection = 20;                          // trailing edge down
  w.link();
  float aoa[5];
  Wing& probe = w;
  for (int i = 0; i < 5; ++i) {
    probe.SectionCount = i + 1;  // the last section computed sets AngleOfAttack
    evaluate(probe);
    aoa[i] = probe.AngleOfAttack;
  }
  EXPECT_NEAR(aoa[0], 4, 0.01f);
  EXPECT_NEAR(aoa[4], aoa[0], 0.01f) << "beyond the flags nothing is deflected";
  // Turning the aft quarter of the chord by 20 degrees about the hinge tips the chord line.
  EXPECT_GT(std::fabs(aoa[3] - 4), 1.0f);
}

TEST(WingArea, BrahmaguptaOnSquaresTrapeziaAndTriangles) {
  struct Case {
    const char* what;
    Vector3 a, b, c, d;
    float area;
  } cases[] = {
      {"2 x 2 square", {0, 0, 2}, {2, 0, 2}, {2, 0, 0}, {0, 0, 0}, 4},
      {"isosceles trapezium 2 / 1, height 1", {0, 0, 1}, {2, 0, 1}, {1.5f, 0, 0}, {0.5f, 0, 0}, 1.5f},
      // A tip chord of zero: B = C, Heron's triangle of legs 3, 4, 5.
      {"triangle", {0, 0, 4}, {3, 0, 0}, {3, 0, 0}, {0, 0, 0}, 6},
      {"points on a line", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0},
  };
  for (auto& c : cases) EXPECT_NEAR(Wing::CalculateArea(c.a, c.b, c.c, c.d), c.area, 1e-4f) << c.what;
}

TEST_F(WingTest, TaperedTipsStillCarryArea) {
  Wing& w = wing({4, 1, 2}, 10, {0, 0, 30});
  w.WingTipWidthZeroToOne = 0;
  w.UpdateWingGeometry();
  EXPECT_NEAR((w.WingTipLeadingEdge - w.WingTipTrailingEdge).magnitude(), 0, 1e-5f);
  EXPECT_NEAR(w.WingArea, 4, 1e-3f);  // triangle of base 2 and height 4
  float last = Wing::CalculateArea(w.WingRootLeadingEdge + (w.WingTipLeadingEdge - w.WingRootLeadingEdge) * 0.9f,
                                   w.WingTipLeadingEdge, w.WingTipTrailingEdge,
                                   w.WingRootTrailingEdge + (w.WingTipTrailingEdge - w.WingRootTrailingEdge) * 0.9f);
  EXPECT_GT(last, 0);
}

TEST_F(WingTest, GroundEffectFollowsHeightAndTheSlopeOfWhatIsBelow) {
  // Curves: lift x2 on the ground falling to x1 at one chord; drag x0.5 rising to x1 at one span.
  struct Case {
    const char* what;
    float groundTilt;  // degrees about z; no ground when negative
    float clExpected, cdExpected;
  } cases[] = {
      // Height 0.5 m over level ground, chord 1 m, span 10 m: parameters 0.5 and 0.05.
      {"level ground", 0, 1.5f, 0.525f},
      // Tilted by 60 degrees, k = 0.5; the probe meets the slope at 0.5 m as well (it is centred
      // under the probe), parameters 0.75 and 0.525.
      {"slope of 60 degrees", 60, 1.25f, 0.7625f},
      {"nothing below", -1, 1, 1},
  };
  for (auto& c : cases) {
    platform::World w(stepPerFrame());
    platform::GameObject& wingObject = w.createObject("Wing");
    wingObject.transform().setPosition({0, 0.5f, 0});
    auto& ge = wingObject.addComponent<GroundEffect>();
    ge.CLHeightVsChord = AnimationCurve::linear({{0, 2}, {1, 1}});
    ge.CDHeightVsSpan = AnimationCurve::linear({{0, 0.5f}, {1, 1}});
    if (c.groundTilt >= 0) {
      platform::GameObject& g = w.createObject("Ground");
      g.transform().setRotation(Quaternion::euler(0, 0, c.groundTilt));
      g.transform().setPosition(g.transform().rotation() * Vector3{0, -1, 0});
      g.addComponent<platform::BoxCollider>().size = {50, 2, 50};
    }
    w.runFrames(1);
    float cl = 0, cd = 0;
    ge.GetGroundEffectCoefficients({-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                   cl, cd);
    EXPECT_NEAR(cl, c.clExpected, 2e-3f) << c.what;
    EXPECT_NEAR(cd, c.cdExpected, 2e-3f) << c.what;
  }
}

TEST_F(WingTest, AnAerofoilStallsWhereItsCurveFalls) {
  platform::GameObject& profileObject = world.createObject("Profile");
  auto& profile = profileObject.addComponent<Aerofoil>();
  profile.CL = AnimationCurve::linear({{-90, 0}, {-15, -1.4f}, {15, 1.5f}, {20, 0.8f}, {90, 0}});
  profile.CD = AnimationCurve::linear({{-90, 1.2f}, {0, 0.02f}, {90, 1.2f}});
  float lift[2];
  int i = 0;
  for (float aoa : {14.0f, 19.0f}) {
    plane = nullptr;
    Wing& w = wing({1, 1, 1}, 1, velocityFor(aoa, 40));
    w.Aerofoil = &profile;
    Vector3 air = -velocityFor(aoa, 40);
    lift[i++] = Vector3::dot(evaluate(w), Vector3::cross(Vector3::right(), air).normalized());
  }
  EXPECT_LT(lift[1], lift[0] * 0.8f);
}

}  // namespace
}  // namespace game::testing
