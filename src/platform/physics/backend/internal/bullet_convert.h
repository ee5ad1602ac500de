#pragma once
// Conversions between the engine's math types and Bullet's. Both use the same axes and
// handedness, so values are copied as they are.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/backend/physics_pose.h"

namespace platform {

inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBt(const PhysicsPose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline PhysicsPose fromBt(const btTransform& t) { return {fromBt(t.getOrigin()), fromBt(t.getRotation())}; }

}  // namespace platform
