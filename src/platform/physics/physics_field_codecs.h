#pragma once
// Scene-file forms of the physics value types: JSON objects with the members' names, e.g.
// "motor": {"targetVelocity": 90, "force": 50, "freeSpin": false}. Missing members keep their
// value; an unknown member is a load error.
#include "platform/core/field_codec.h"
#include "platform/physics/backend/physics_joint.h"
#include "platform/physics/backend/physics_wheel.h"

namespace platform {

#define PHYSICS_STRUCT_CODEC(Type)                                                \
  template <>                                                                     \
  struct FieldCodec<Type> {                                                       \
    static void read(const nlohmann::json& j, Type& out, const LoadContext& ctx); \
    static void write(const Type& v, nlohmann::json& out);                        \
  };

PHYSICS_STRUCT_CODEC(JointMotor)
PHYSICS_STRUCT_CODEC(JointSpring)
PHYSICS_STRUCT_CODEC(JointLimits)
PHYSICS_STRUCT_CODEC(JointDrive)
PHYSICS_STRUCT_CODEC(WheelFrictionCurve)

#undef PHYSICS_STRUCT_CODEC

}  // namespace platform
