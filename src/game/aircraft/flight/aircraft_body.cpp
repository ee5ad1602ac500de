/*
 * Finds the object, rigid body and physics scene that aircraft parts work with, by walking up the
 * parent chain from a part.
 */
#include "game/aircraft/flight/aircraft_body.h"

#include "game/aircraft/flight/aircraft.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

platform::GameObject& hierarchyRoot(platform::GameObject& part) {
  platform::GameObject* g = &part;
  // The walk begins at the part itself, so an Aircraft on it wins over one higher up. Only when
  // none is found does the next loop climb to the top.
  for (platform::GameObject* a = &part; a; a = a->parent())
    if (a->getComponent<Aircraft>()) return *a;
  while (g->parent()) g = g->parent();
  return *g;
}

platform::Rigidbody* rootRigidbody(platform::GameObject& part) {
  return hierarchyRoot(part).getComponent<platform::Rigidbody>();
}

platform::PhysicsBody* bodyOf(platform::Rigidbody* rigidbody) { return rigidbody ? rigidbody->body() : nullptr; }

platform::PhysicsScene* physicsSceneOf(platform::World& world) { return &world.system<platform::Physics>().scene(); }

}  // namespace game
