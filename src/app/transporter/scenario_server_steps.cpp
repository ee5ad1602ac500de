/*
 * Gives a scenario its own config server, streaming-assets copy, data files and game id, and
 * checks the results. The work comes in three phases: prepare runs before the World exists and
 * rewrites the setup JSON, attach connects the outcome to the World, and check answers
 * expectations during the steps. The server, the folder copy and the game id live in the
 * ScenarioServerSteps object, so it has to outlast the frames that use them. Helpers report errors
 * by throwing, and prepare turns those into its returned text.
 */
#include "app/transporter/scenario_server_steps.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/boot/game_id.h"
#include "ads/config/a_game_utils.h"
#include "ads/config/string_cipher.h"
#include "app/config_server/config_server.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_system.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Moves the scenario server's game clock before anything of the frame runs, so a delayed response
// it lets go is waited for in this frame.
class ScenarioServerClock final : public platform::WorldSystem {
 public:
  explicit ScenarioServerClock(platform::World& world) : WorldSystem(world) {}
  int priority() const override { return -1000; }
  void beginFrame() override {
    // Unscaled time keeps the server's delays independent of the World's time scale. Until attach
    // sets the pointer, the frame hook does nothing.
    if (server) server->advanceGameTime(world().time().unscaledTime());
  }
  // Borrowed from ScenarioServerSteps::server_, which owns it; no frame may run after that object
  // is gone.
  configserver::ConfigServer* server = nullptr;
};

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" turns "aba" into "aabaa". `from` must not be empty, since an empty
// text is found at every position and the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Walks lists and objects to any depth and changes string values in place. Object keys, such as
// URL paths and file names, keep their text.
void replaceInStrings(json& j, const std::string& from, const std::string& to) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    replaceAll(s, from, to);
    j = s;
  } else if (j.is_structured()) {
    for (auto& item : j) replaceInStrings(item, from, to);
  }
}

// A missing or wrongly typed list simply means "not listed", and items that are not texts are
// skipped.
bool listed(const json& list, const std::string& name) {
  if (!list.is_array()) return false;
  for (const auto& item : list)
    if (item.is_string() && item.get<std::string>() == name) return true;
  return false;
}

// The content of a file entry: a text, or {"file": PATH} relative to the scenario's folder.
std::string contentOf(const json& entry, const fs::path& base, const std::string& where, const std::string& server) {
  // An inline text needs no replacement here, because prepare has already put the server's URL
  // into the setup's strings.
  if (entry.is_string()) return entry.get<std::string>();
  if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
    throw std::runtime_error(where + ": a text or {\"file\": PATH}");
  fs::path path = base / entry["file"].get<std::string>();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(where + ": cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  const std::string ext = path.extension().string();
  // Only these text formats get the server's URL; other files are passed on byte for byte. An
  // empty `server` turns the replacement off.
  if (!server.empty() && (ext == ".xml" || ext == ".txt" || ext == ".html" || ext == ".json"))
    replaceAll(text, "{server}", server);
  return text;
}

std::string encrypted(const std::string& plain, const std::string& assetsDir) {
  // The pass phrase is loaded from the assets folder on first need and then reused while the SDK
  // holds it.
  if (MxtAdSdk::AGameUtils::Cipher_Passwords().empty()) {
    if (auto error = MxtAdSdk::AGameUtils::loadCipherPassword(assetsDir)) throw std::runtime_error(*error);
  }
  return MxtAdSdk::StringCipher::Encrypt(plain, MxtAdSdk::AGameUtils::Cipher_Passwords());
}

void writeFile(const fs::path& path, const std::string& content, const std::string& where) {
  // DataPaths answers with an error text, empty on success; it is raised here with the setup key
  // in front so the scenario's author can find the entry.
  std::string error = platform::DataPaths::writeFile(
      path.string(), std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
  if (!error.empty()) throw std::runtime_error(where + ": " + error);
}

void checkName(const std::string& name, const std::string& where) {
  std::string refused = platform::DataPaths::checkFileName(name);
  if (!refused.empty()) throw std::runtime_error(where + ": " + refused);
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares ConfigServer and
// unique_ptr needs the full type to delete it.
ScenarioServerSteps::ScenarioServerSteps() = default;

ScenarioServerSteps::~ScenarioServerSteps() {
  // The server is stopped first, then the streaming copy is deleted; a failed deletion is ignored
  // because a destructor has nobody to report it to.
  if (server_) server_->stop();
  if (!streamingCopy_.empty()) {
    std::error_code ec;
    fs::remove_all(streamingCopy_, ec);
  }
}

bool ScenarioServerSteps::isSetupKey(const std::string& key) {
  // These are the keys prepare reads; a new one has to be added in both places.
  return key == "config_server" || key == "streaming_assets" || key == "data_files" || key == "game_id";
}

// The order matters: the server's base URL is known only once it has started, and every later part
// may contain "{server}". `setup` is changed in place, so the caller must apply its settings after
// this call. An early return leaves what was already made to the destructor.
std::string ScenarioServerSteps::prepare(json& setup, const std::string& scenarioFile, const std::string& assetsDir,
                                         const std::string& dataDir) {
  if (!setup.is_object()) return {};
  const fs::path base = fs::path(scenarioFile).parent_path();
  try {
    std::string server;
    if (setup.contains("config_server")) {
      const json& c = setup["config_server"];
      if (!c.is_object()) return "setup.config_server: an object";
      configserver::ServerOptions options;
      // Read before the replacement below, so "{server}" has no meaning in "root".
      if (c.contains("root")) options.root = (base / c["root"].get<std::string>()).string();
      server_ = std::make_unique<configserver::ConfigServer>(options);
      if (std::string error = server_->start(); !error.empty()) return "setup.config_server: " + error;
      server = server_->baseUrl();
    }
    if (!server.empty()) replaceInStrings(setup, "{server}", server);
    if (server_) {
      // Taken again after the replacement, so the texts seen from here on carry the real URL.
      const json& c = setup["config_server"];
      for (auto& [key, value] : c.items())
        if (key != "files" && key != "encrypt" && key != "status" && key != "delay" && key != "stall" && key != "root")
          return "setup.config_server: unknown key '" + key + "'";
      if (c.contains("files")) {
        for (auto& [path, entry] : c["files"].items()) {
          std::string where = "setup.config_server.files." + path;
          if (std::string refused = configserver::ConfigServer::checkUrlPath(path); !refused.empty())
            return where + ": " + refused;
          std::string content = contentOf(entry, base, where, server);
          // Encryption comes last, after the URL has been put in, since the placeholder could not
          // be found in encrypted text.
          server_->setFile(path, listed(c.value("encrypt", json::array()), path) ? encrypted(content, assetsDir)
                                                                                : content);
        }
      }
      for (const char* key : {"status", "delay"}) {
        if (!c.contains(key)) continue;
        for (auto& [path, value] : c[key].items()) {
          if (!value.is_number()) return std::string("setup.config_server.") + key + "." + path + ": a number";
          if (std::string(key) == "status") server_->setStatus(path, value.get<int>());
          else server_->setDelay(path, value.get<double>());
        }
      }
      if (c.contains("stall"))
        for (const auto& path : c["stall"]) server_->setStall(path.get<std::string>());
    }
    if (setup.contains("streaming_assets")) {
      const json& files = setup["streaming_assets"];
      std::string tmpl = (fs::temp_directory_path() / "transporter-streaming-XXXXXX").string();
      if (!mkdtemp(tmpl.data())) return "setup.streaming_assets: cannot make a temporary folder";
      // Remembered at once, so the destructor removes the folder even if a later entry fails.
      streamingCopy_ = tmpl;
      std::error_code ec;
      // The copy is made before the entries are written, so an entry with the name of an existing
      // file replaces it in the copy and the real assets stay as they were.
      fs::copy(fs::path(assetsDir) / "StreamingAssets", streamingCopy_, fs::copy_options::recursive, ec);
      for (auto& [name, entry] : files.items()) {
        // "encrypt" sits among the file names but holds the list of names to encrypt.
        if (name == "encrypt") continue;
        std::string where = "setup.streaming_assets." + name;
        checkName(name, where);
        std::string content = contentOf(entry, base, where, server);
        writeFile(fs::path(streamingCopy_) / name,
                  listed(files.value("encrypt", json::array()), name) ? encrypted(content, assetsDir) : content, where);
      }
      // Indexing creates "settings" when it is absent, and a value that is not an object is
      // replaced by one. The path set here wins over one the scenario gives itself.
      json& settings = setup["settings"];
      if (!settings.is_object()) settings = json::object();
      settings["streamingAssetsPath"] = streamingCopy_;
    }
    if (setup.contains("data_files")) {
      if (dataDir.empty()) return "setup.data_files: the run has no data folder";
      for (auto& [name, entry] : setup["data_files"].items()) {
        std::string where = "setup.data_files." + name;
        checkName(name, where);
        // The empty server argument leaves "{server}" unchanged in a file that is read from disk,
        // whereas inline texts already have the URL.
        writeFile(fs::path(dataDir) / name, contentOf(entry, base, where, {}), where);
      }
    }
    if (setup.contains("game_id")) {
      if (!setup["game_id"].is_string()) return "setup.game_id: a text";
      gameId_ = setup["game_id"].get<std::string>();
    }
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

void ScenarioServerSteps::attach(platform::World& world) {
  // Both parts depend on prepare: without a "game_id" the current text is left alone, and without
  // a server no clock is attached.
  if (gameId_) MxtAdSdk::GameId::runText = gameId_;
  if (server_) world.system<ScenarioServerClock>().server = server_.get();
}

// Two kinds of "nothing" must be kept apart: nullopt means the key belongs to another handler, an
// empty text means the expectation holds. Missing or wrongly typed fields raise a JSON exception
// instead of returning.
std::optional<std::string> ScenarioServerSteps::check(platform::World& world, const std::string& key, const json& e) {
  if (key == "expect_file") {
    const std::string name = e.at(key).get<std::string>();
    const bool want = e.value("exists", true);
    const bool seen = world.system<platform::DataPaths>().persistentFileExists(name);
    if (seen == want) return std::string();
    return "the data folder " + std::string(seen ? "has" : "has no") + " file '" + name + "'";
  }
  if (key == "expect_log_order") {
    const auto& lines = world.log().capture().lines();
    std::size_t at = 0;
    for (const auto& want : e.at(key)) {
      const std::string line = want.get<std::string>();
      while (at < lines.size() && lines[at] != line) ++at;
      if (at == lines.size()) return "no log line \"" + line + "\" after the ones before it";
      // Steps past the match so that one log line cannot satisfy two entries.
      ++at;
    }
    return std::string();
  }
  if (key == "expect_requests") {
    if (!server_) return std::string("the scenario has no config_server");
    const json& v = e.at(key);
    const std::string path = v.at("path").get<std::string>();
    const int seen = server_->requestCount(path);
    struct Bound {
      const char* key;
      const char* words;
      bool (*holds)(int seen, int limit);
    };
    static const Bound bounds[] = {{"count", "exactly", [](int s, int n) { return s == n; }},
                                   {"at_least", "at least", [](int s, int n) { return s >= n; }},
                                   {"at_most", "at most", [](int s, int n) { return s <= n; }}};
    // The first bound present, in table order, decides alone, so a step should give just one. With
    // "count" 2 and 3 requests seen, the text ends "was asked for 3 times, not exactly 2".
    for (const Bound& b : bounds) {
      if (!v.contains(b.key)) continue;
      const int limit = v[b.key].get<int>();
      if (b.holds(seen, limit)) return std::string();
      return path + " was asked for " + std::to_string(seen) + " times, not " + b.words + " " + std::to_string(limit);
    }
    return std::string("expect_requests needs \"count\", \"at_least\" or \"at_most\"");
  }
  return std::nullopt;
}

}  // namespace app
