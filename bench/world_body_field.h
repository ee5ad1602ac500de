#pragma once
// The benchmarks' common ground: a flat box of `groundSize` metres square with its top at
// y = 0 and 200 dynamic bodies (boxes and spheres of 10 kg) resting on it in a 20 x 10 grid.
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace bench {

inline void addGroundAndBodies(platform::World& world, float groundSize) {
  using namespace platform;
  GameObject& ground = world.createObject("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<BoxCollider>().size = {groundSize, 2, groundSize};
  for (int i = 0; i < 200; ++i) {
    GameObject& g = world.createObject("Body");
    g.transform().setPosition(
        {static_cast<float>(i % 20) * 3 - 30, 1.0f + static_cast<float>(i % 3), static_cast<float>(i / 20) * 3 + 20});
    if (i % 2) g.addComponent<BoxCollider>();
    else g.addComponent<SphereCollider>();
    g.addComponent<Rigidbody>().mass = 10;
  }
}

}  // namespace bench
