#pragma once
// A batch of short rays cast in one place during one physics step (a wing's ground probes).
// gather() looks once at the colliders whose bounds meet the box that holds every ray of the
// step; when the only solid ones on the probed layers are small static triangle meshes (a runway, a ground plane),
// their triangles are kept in world space and cast() answers each probe against them with the
// same triangle test the physics world uses. Anything else in reach, or a probe outside the
// box, goes to the world's own ray cast, so the answer is always that of
// PhysicsScene::raycast(origin, direction, length, hit, mask, false). Allocates nothing.
#include <array>
#include <cstdint>

#include "platform/math/vector3.h"
#include "platform/physics/backend/physics_scene.h"

namespace platform {

class RaycastBatch {
 public:
  // Triangles kept for one step; more than this in reach and every probe is a world ray cast.
  static constexpr int kMaxTriangles = 64;

  void gather(const PhysicsScene& scene, Vector3 boundsMin, Vector3 boundsMax, uint32_t mask);
  // Forgets what was gathered: later probes are world ray casts until the next gather().
  void clear() { mode_ = Mode::World; }

  bool cast(const PhysicsScene& scene, Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
            PhysicsRayHit& hit) const;

  // True when the last gather() found only triangles (or nothing) in reach.
  bool direct() const { return mode_ == Mode::Direct; }

 private:
  enum class Mode : uint8_t { World, Direct };
  struct Triangle {
    Vector3 a, b, c;
    Vector3 normal;  // (b - a) x (c - a), not normalised
    float offset;    // normal . a: the plane is normal . p = offset
    PhysicsCollider* collider;
  };

  Mode mode_ = Mode::World;
  uint32_t mask_ = 0;
  Vector3 min_{}, max_{};
  int count_ = 0;
  std::array<Triangle, kMaxTriangles> triangles_{};
};

}  // namespace platform
