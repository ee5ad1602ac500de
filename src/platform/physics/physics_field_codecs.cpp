/*
 * Converts five physics value structs to and from JSON through one shared reader and one shared
 * writer. Each MEMBERS macro expands to a braced list pairing JSON keys with field addresses, and
 * DEFINE_CODEC hands that list to readMembers for loading and to writeMembers for saving. Both
 * directions therefore use the same keys, and a field left out of its list is neither loaded nor
 * saved.
 */
#include "platform/physics/physics_field_codecs.h"

#include <initializer_list>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The pointer type selects the accepted JSON type: float* takes a number, bool* takes true or
// false. The pointer is borrowed, so the struct must outlive the call.
struct Member {
  const char* name;
  std::variant<float*, bool*> value;
};

// Walks the keys present in the JSON, not the member list, and writes into the target as it goes.
// Members handled before a failing one have already been changed.
void readMembers(const nlohmann::json& j, const LoadContext& ctx, const char* type,
                 std::initializer_list<Member> members) {
  if (!j.is_object()) ctx.fail(std::string("expected an object (") + type + "), got " + jsonTypeName(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    const Member* m = nullptr;
    for (auto& candidate : members)
      if (it.key() == candidate.name) m = &candidate;
    // The code below dereferences m, so it relies on ctx.fail not returning.
    if (!m) ctx.fail("unknown member '" + it.key() + "' of " + type);
    if (auto* f = std::get_if<float*>(&m->value)) {
      // Integers count as numbers too, so 90 loads as 90.0f.
      if (!it.value().is_number()) ctx.fail(std::string("member '") + m->name + "' expects a number");
      **f = it.value().get<float>();
    } else {
      bool* b = std::get<bool*>(m->value);
      if (!it.value().is_boolean()) ctx.fail(std::string("member '") + m->name + "' expects true or false");
      *b = it.value().get<bool>();
    }
  }
}

// Writes every listed member, including those still at their default values.
nlohmann::json writeMembers(std::initializer_list<Member> members) {
  nlohmann::json out = nlohmann::json::object();
  for (auto& m : members) {
    if (auto* f = std::get_if<float*>(&m.value)) out[m.name] = **f;
    else out[m.name] = *std::get<bool*>(m.value);
  }
  return out;
}

}  // namespace

// The argument must be a non-const object, because its field addresses have to convert to float*
// or bool*.
#define MEMBERS_JOINT_MOTOR(v)                                                              \
  {                                                                                         \
    {"targetVelocity", &v.targetVelocity}, {"force", &v.force}, { "freeSpin", &v.freeSpin } \
  }
#define MEMBERS_JOINT_SPRING(v)                                                           \
  {                                                                                       \
    {"spring", &v.spring}, {"damper", &v.damper}, { "targetPosition", &v.targetPosition } \
  }
#define MEMBERS_JOINT_LIMITS(v)                                       \
  {                                                                   \
    {"min", &v.min}, {"max", &v.max}, { "bounciness", &v.bounciness } \
  }
#define MEMBERS_JOINT_DRIVE(v)                                                                                        \
  {                                                                                                                   \
    {"positionSpring", &v.positionSpring}, {"positionDamper", &v.positionDamper}, { "maximumForce", &v.maximumForce } \
  }
#define MEMBERS_FRICTION(v)                                                                                      \
  {                                                                                                              \
    {"extremumSlip", &v.extremumSlip}, {"extremumValue", &v.extremumValue}, {"asymptoteSlip", &v.asymptoteSlip}, \
        {"asymptoteValue", &v.asymptoteValue}, {                                                                 \
      "stiffness", &v.stiffness                                                                                  \
    }                                                                                                            \
  }

// MEMBERS is passed as a bare macro name and expands only inside the body, once its argument
// follows. write() lists a local copy because v is const and Member holds mutable pointers.
#define DEFINE_CODEC(Type, MEMBERS)                                                         \
  void FieldCodec<Type>::read(const nlohmann::json& j, Type& out, const LoadContext& ctx) { \
    readMembers(j, ctx, #Type, MEMBERS(out));                                               \
  }                                                                                         \
  void FieldCodec<Type>::write(const Type& v, nlohmann::json& out) {                        \
    Type copy = v;                                                                          \
    out = writeMembers(MEMBERS(copy));                                                      \
  }

DEFINE_CODEC(JointMotor, MEMBERS_JOINT_MOTOR)
DEFINE_CODEC(JointSpring, MEMBERS_JOINT_SPRING)
DEFINE_CODEC(JointLimits, MEMBERS_JOINT_LIMITS)
DEFINE_CODEC(JointDrive, MEMBERS_JOINT_DRIVE)
DEFINE_CODEC(WheelFrictionCurve, MEMBERS_FRICTION)

}  // namespace platform
