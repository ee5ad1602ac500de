#pragma once
// The game's id in the loading scene: when created it writes its text to the log and stores it in
// the preference "GameId", the prefix of every packed file name of the ad layer. It comes before
// every object that reads a packed file.
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/run_static.h"

namespace MxtAdSdk {

class GameId : public platform::Component {
 public:
  std::string gameid;

  // The text a run puts in place of the scene's (a scenario's "game_id"); none: the scene's.
  static inline platform::RunStatic<std::optional<std::string>> runText{std::optional<std::string>()};

  void awake() override;
};

}  // namespace MxtAdSdk
