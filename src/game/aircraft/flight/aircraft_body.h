#pragma once
// The rigid body that every part of an aircraft acts on: the body of its hierarchy's root
// object, and the physics scene it lives in (for the ground probes).
namespace platform {
class GameObject;
class PhysicsBody;
class PhysicsScene;
class Rigidbody;
class World;
}  // namespace platform

namespace game {

// The aircraft root of `part`: the nearest object up its chain carrying an Aircraft, else the
// top of its hierarchy (an aircraft may be grouped under other objects in a scene).
platform::GameObject& hierarchyRoot(platform::GameObject& part);
// The rigid body on the root object of `part`'s hierarchy; null when there is none.
platform::Rigidbody* rootRigidbody(platform::GameObject& part);
platform::PhysicsBody* bodyOf(platform::Rigidbody* rigidbody);
platform::PhysicsScene* physicsSceneOf(platform::World& world);

}  // namespace game
