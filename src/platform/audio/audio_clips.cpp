/*
 * Fills a name-to-clip table from audio.json on construction, then answers lookups with shared
 * references. A name the table lacks is added on its first lookup, so later lookups share that
 * clip. The field codec resolves scene values through the same table and writes a reference back
 * as its name.
 */
#include "platform/audio/audio_clips.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/scene_error.h"
#include "platform/core/scene_loader.h"
#include "platform/core/world.h"

namespace platform {

AudioClips::AudioClips(World& world) : WorldSystem(world) {
  std::string path = world.assetPath("audio.json");
  std::error_code ec;
  // A missing file is not logged; the table just starts empty.
  if (!std::filesystem::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    // parse finishes before the first add, so one bad entry means that no clip of the file is
    // listed.
    for (auto& [name, length] : parse(text.str(), path)) add(name, length);
  } catch (const std::exception& e) {
    world.log().error(e.what());
  }
}

std::unordered_map<std::string, double> AudioClips::parse(const std::string& text, const std::string& file) {
  nlohmann::json doc = SceneLoader::parseJson(text, file);
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object())
    throw std::runtime_error(file + ": expected {\"clips\": {NAME: SECONDS, ...}}");
  std::unordered_map<std::string, double> out;
  for (auto& [name, value] : doc["clips"].items()) {
    if (!value.is_number() || value.get<double>() < 0)
      throw std::runtime_error(file + ": clip '" + name + "': expected a length in seconds of at least 0, got " +
                               value.dump());
    out[name] = value.get<double>();
  }
  return out;
}

AudioClipRef AudioClips::add(std::string name, double length) {
  auto clip = std::make_shared<const AudioClip>(AudioClip{name, length});
  // Replacing an entry leaves references to the old clip valid, with the old length.
  clips_[std::move(name)] = clip;
  return clip;
}

bool AudioClips::has(std::string_view name) const { return clips_.count(std::string(name)) != 0; }

AudioClipRef AudioClips::get(std::string_view name) {
  if (auto it = clips_.find(std::string(name)); it != clips_.end()) return it->second;
  world().log().warning("Audio clip '" + std::string(name) + "' has no length in audio.json; it plays for 1 s");
  // Storing the default clip is what limits the warning to one per name.
  return add(std::string(name), kDefaultLength);
}

void FieldCodec<AudioClipRef>::read(const nlohmann::json& j, AudioClipRef& out, const LoadContext& ctx) {
  // Null and the empty string both mean no clip; they need no world and cause no warning.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) ctx.fail(std::string("expected a clip name, got ") + jsonTypeName(j));
  if (!ctx.world) ctx.fail("clips need a world");
  out = ctx.world->system<AudioClips>().get(j.get<std::string>());
}

void FieldCodec<AudioClipRef>::write(const AudioClipRef& clip, nlohmann::json& out) {
  out = clip ? nlohmann::json(clip->name) : nlohmann::json(nullptr);
}

}  // namespace platform
