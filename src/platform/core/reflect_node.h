#pragma once
// A step of a dotted field path ("cars.3.active"): a plain value, an object, a component or a list.
// Made by the field codecs (field_codec.h) for code that walks fields by name.
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class Component;

struct ReflectNode {
  enum class Kind { None, Value, Object, Component, List };
  Kind kind = Kind::None;
  nlohmann::json value;
  GameObject* object = nullptr;
  Component* component = nullptr;
  std::vector<ReflectNode> items;

  static ReflectNode ofValue(nlohmann::json v) {
    ReflectNode n;
    n.kind = Kind::Value;
    n.value = std::move(v);
    return n;
  }
};

}  // namespace platform
