#pragma once
// What a contact callback learns about the other side of a contact.
#include <array>
#include <span>

#include "platform/math/vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{};
  Vector3 normal{};  // from the other collider towards this one
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  GameObject* gameObject = nullptr;  // the other collider's object
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, if any
  Transform* transform = nullptr;    // the other body's transform, else the other collider's
  Vector3 relativeVelocity{};        // this side's velocity minus the other's, before the step
  Vector3 impulse{};                 // total impulse that resolved the contact, on this side
  std::array<ContactPoint, 4> contactBuffer{};
  int contactCount = 0;

  std::span<const ContactPoint> contacts() const { return {contactBuffer.data(), static_cast<size_t>(contactCount)}; }
  ContactPoint getContact(int index) const { return contactBuffer[static_cast<size_t>(index)]; }
};

}  // namespace platform
