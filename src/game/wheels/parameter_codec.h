#pragma once
// Scene-file form of the small parameter records of the vehicle parts: a JSON object with the
// members' names ({"name": "FrontWheel", "useMotor": false, "mass": 12}). Missing members keep
// their value; an unknown member or a value of the wrong kind is a load error naming the member.
#include <array>
#include <span>
#include <string>
#include <variant>

#include "platform/core/field_codec.h"

namespace game {

struct ParameterMember {
  const char* name;
  std::variant<float*, bool*, std::string*> value;
};

void readParameterMembers(const nlohmann::json& j, const platform::LoadContext& ctx, const char* type,
                          std::span<const ParameterMember> members);
void writeParameterMembers(std::span<const ParameterMember> members, nlohmann::json& out);

}  // namespace game

// Declares the codec of a record type whose members are listed by `Type::members(Type&)`.
#define WHEELS_PARAMETER_CODEC(Type, Label)                                        \
  template <>                                                                      \
  struct platform::FieldCodec<Type> {                                              \
    static void read(const nlohmann::json& j, Type& out, const LoadContext& ctx) { \
      auto members = Type::members(out);                                           \
      ::game::readParameterMembers(j, ctx, Label, members);                        \
    }                                                                              \
    static void write(const Type& v, nlohmann::json& out) {                        \
      Type copy = v;                                                               \
      auto members = Type::members(copy);                                          \
      ::game::writeParameterMembers(members, out);                                 \
    }                                                                              \
  };
