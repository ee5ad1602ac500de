#pragma once
// The clips of the game by name, with their lengths from assets/audio.json:
//   {"clips": {"buttonclick": 0.25, "metalsound": 1.6}}
// A clip the file does not list plays for kDefaultLength seconds, with one log line per name.
// A bad file is reported in the log (file, clip, what was wrong) and lists no clips.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/audio_clip.h"
#include "platform/core/world_system.h"

namespace platform {

class AudioClips final : public WorldSystem {
 public:
  static constexpr double kDefaultLength = 1.0;

  explicit AudioClips(World& world);

  AudioClipRef get(std::string_view name);
  // Adds or replaces a clip (tests, clips made at run time).
  AudioClipRef add(std::string name, double length);
  bool has(std::string_view name) const;

  // Parses the text of an audio.json; throws std::runtime_error naming `file`.
  static std::unordered_map<std::string, double> parse(const std::string& text, const std::string& file);

 private:
  std::unordered_map<std::string, AudioClipRef> clips_;
};

}  // namespace platform
