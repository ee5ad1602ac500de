#include "platform/physics/backend/raycast_batch.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/backend/internal/bullet_convert.h"
#include "platform/physics/backend/internal/collision_holder.h"
#include "platform/physics/backend/physics_collider.h"

namespace platform {

namespace {

inline bool within(Vector3 p, Vector3 lo, Vector3 hi) {
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

}  // namespace

void RaycastBatch::gather(const PhysicsScene& scene, Vector3 boundsMin, Vector3 boundsMax, uint32_t mask) {
  // Sorts what the broadphase finds in the box the way the world's ray cast would treat it:
  // triggers and objects with no collider on the probed layers can never be the answer; small
  // static meshes are kept as triangles; anything else means world ray casts for this step.
  struct Sort final : btBroadphaseAabbCallback {
    RaycastBatch& probe;
    uint32_t mask;
    bool direct = true;
    Sort(RaycastBatch& p, uint32_t m) : probe(p), mask(m) {}

    bool process(const btBroadphaseProxy* proxy) override {
      if (!direct) return false;
      const CollisionHolder* h = CollisionHolder::of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (!h || h->kind == CollisionHolder::kTrigger) return true;
      bool probed = false;
      for (const PhysicsCollider* c : h->children) probed = probed || (c && ((mask >> c->layer()) & 1u));
      if (!probed) return true;
      const PhysicsCollider* c = h->children.size() == 1 ? h->children[0] : nullptr;
      if (h->kind != CollisionHolder::kStatic || !c || c->body() || c->shape().kind != ColliderShape::Kind::Mesh) {
        direct = false;
        return false;
      }
      const auto& vertices = c->shape().vertices;
      const auto& indices = c->shape().triangles;
      const int n = static_cast<int>(indices.size() / 3);
      if (probe.count_ + n > kMaxTriangles) {
        direct = false;
        return false;
      }
      const PhysicsPose pose = c->worldPose();
      for (int i = 0; i < n; ++i) {
        Triangle& t = probe.triangles_[static_cast<size_t>(probe.count_++)];
        t.a = pose.transformPoint(vertices[static_cast<size_t>(indices[static_cast<size_t>(3 * i)])]);
        t.b = pose.transformPoint(vertices[static_cast<size_t>(indices[static_cast<size_t>(3 * i + 1)])]);
        t.c = pose.transformPoint(vertices[static_cast<size_t>(indices[static_cast<size_t>(3 * i + 2)])]);
        t.normal = Vector3::cross(t.b - t.a, t.c - t.a);
        t.offset = Vector3::dot(t.a, t.normal);
        t.collider = const_cast<PhysicsCollider*>(c);
      }
      return true;
    }
  };

  count_ = 0;
  mask_ = mask;
  min_ = boundsMin;
  max_ = boundsMax;
  Sort sort(*this, mask);
  CollisionHolder::worldOf(scene).getBroadphase()->aabbTest(toBt(boundsMin), toBt(boundsMax), sort);
  mode_ = sort.direct ? Mode::Direct : Mode::World;
}

bool RaycastBatch::cast(const PhysicsScene& scene, Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                        PhysicsRayHit& hit) const {
  const Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  const float length = std::min(maxDistance, 1.0e5f);
  const Vector3 to = origin + dir * length;
  if (mode_ != Mode::Direct || mask != mask_ || !within(origin, min_, max_) || !within(to, min_, max_))
    return scene.raycast(origin, direction, maxDistance, hit, mask, false);

  // The physics world's triangle test: the segment must cross the triangle's plane, and the
  // crossing lie inside its edges give or take a tolerance scaled by the triangle's size; the
  // nearest crossing wins and its normal faces the ray's start.
  float nearest = 1;
  const Triangle* found = nullptr;
  bool fromFront = false;
  for (int i = 0; i < count_; ++i) {
    const Triangle& t = triangles_[static_cast<size_t>(i)];
    const float distA = Vector3::dot(t.normal, origin) - t.offset;
    const float distB = Vector3::dot(t.normal, to) - t.offset;
    if (distA * distB >= 0) continue;
    const float fraction = distA / (distA - distB);
    if (!(fraction < nearest)) continue;
    const float tolerance = t.normal.sqrMagnitude() * -0.0001f;
    const Vector3 p = origin * (1 - fraction) + to * fraction;
    const Vector3 ap = t.a - p, bp = t.b - p, cp = t.c - p;
    if (Vector3::dot(Vector3::cross(ap, bp), t.normal) < tolerance) continue;
    if (Vector3::dot(Vector3::cross(bp, cp), t.normal) < tolerance) continue;
    if (Vector3::dot(Vector3::cross(cp, ap), t.normal) < tolerance) continue;
    nearest = fraction;
    found = &t;
    fromFront = distA > 0;
  }
  if (!found) return false;
  hit.distance = nearest * length;
  hit.point = origin + dir * hit.distance;
  const Vector3 n = found->normal.normalized();
  hit.normal = fromFront ? n : -n;
  hit.collider = found->collider;
  return true;
}

}  // namespace platform
