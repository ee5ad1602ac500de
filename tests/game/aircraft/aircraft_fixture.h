#pragma once
// A world stepping physics once per frame, and an aircraft root with a box body.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/core/world_options.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game::testing {

inline platform::WorldOptions stepPerFrame() {
  platform::WorldOptions o;
  o.readBuildList = false;
  o.frameTime = 0.02;
  return o;
}

class AircraftTest : public ::testing::Test {
 protected:
  AircraftTest() : world(stepPerFrame()) { log = &world.log().capture(); }

  // A weightless root body of 1000 kg at `at`.
  platform::GameObject& root(platform::Vector3 at = {0, 100, 0}) {
    platform::GameObject& g = world.createObject("Plane");
    g.transform().setPosition(at);
    g.addComponent<platform::BoxCollider>().size = {1, 1, 4};
    auto& rb = g.addComponent<platform::Rigidbody>();
    rb.mass = 1000;
    rb.useGravity = false;
    rb.angularDrag = 0;
    return g;
  }
  platform::GameObject& child(platform::GameObject& parent, const std::string& name) {
    return world.createObject(name, &parent);
  }

  platform::World world;
  platform::LogCapture* log = nullptr;
};

}  // namespace game::testing
