#pragma once
// A state machine for an Animator, described in the scene:
//   {"parameters": [{"name": "open", "type": "bool"}, {"name": "Barspeed", "type": "float", "default": 0.2}],
//    "layers": [{"name": "Base Layer", "defaultState": "Closed", "ikPass": true,
//      "states": [{"name": "Closed", "length": 1, "loop": true},
//                 {"name": "Open", "length": 2, "speed": 1, "speedParameter": "Barspeed",
//                  "behaviours": ["ResetVariablesInteraction"],
//                  "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 2, "rotation": [0, 90, 0]}]}],
//      "transitions": [{"from": "Closed", "to": "Open", "conditions": [{"parameter": "open", "mode": "if"}]},
//                      {"from": "Any", "to": "Closed", "conditions": [{"parameter": "n", "mode": "less", "threshold":
//                      1}],
//                       "exitTime": 0.9}]}]}
// A single-layer machine may give "states", "transitions", "defaultState" and "ikPass" at the
// top instead of "layers". Parameter types: bool, float, int, trigger. Condition modes: if,
// ifNot (bools and triggers), greater, less, equals, notEqual (numbers, with "threshold").
// "exitTime" (normalised) makes a transition wait for that point of the state.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/keyframes.h"
#include "platform/core/field_codec.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;  // also ints
  bool defaultBool = false;
};

struct AnimatorCondition {
  int parameter = 0;  // index into parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorStateData {
  std::string name;
  float length = 1;
  float speed = 1;
  bool loop = false;
  int speedParameter = -1;  // a float parameter multiplying the speed
  std::vector<std::string> behaviours;
  Keyframes keys{};  // the poses the state moves its object through (see keyframes.h)
};

struct AnimatorTransition {
  int from = -1;  // state index; -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorLayerData {
  std::string name = "Base Layer";
  int defaultState = 0;
  bool ikPass = true;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayerData> layers;

  int parameterIndex(std::string_view name) const;
  std::shared_ptr<const nlohmann::json> source;  // the scene's description, written back as is
};

template <>
struct FieldCodec<AnimatorController> {
  static void read(const nlohmann::json& j, AnimatorController& out, const LoadContext& ctx);
  static void write(const AnimatorController& c, nlohmann::json& out);
};

}  // namespace platform
