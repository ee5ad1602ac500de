// The scenario setup keys and expectations of the start-up chain and the house ads: a loopback
// configuration server per run (on a free port, so parallel runs never share one), files laid
// over the streaming-assets and the persistent data folder, the loading scene's "GameId" text,
// and what the server was asked for. "{server}" in the texts these keys lay and in the run's
// settings becomes the server's base URL. These keys come after "settings" in the table (this
// file registers after scenario_setup_keys.cpp), so the settings they extend are already there.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>

#include "ads/boot/game_id.h"
#include "ads/config/a_game_utils.h"
#include "ads/config/string_cipher.h"
#include "app/config_server/config_server.h"
#include "app/transporter/scenario_run.h"
#include "app/transporter/scenario_table.h"
#include "platform/core/data_paths.h"
#include "platform/core/world.h"
#include "platform/core/world_system.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;
using Stage = ScenarioSetupKey::Stage;

namespace {

// The run's server and its copy of the streaming-assets folder; goes after the World.
// Without a config_server the run holds a loopback port bound but never listened on, so the
// packed documents' address refuses connections whatever else runs on the machine (the shipped
// server of scripts/play, say).
struct StartupFiles {
  // Null when the setup names no config_server. The streaming-assets code and expect_requests
  // branch on that.
  std::unique_ptr<configserver::ConfigServer> server;
  // Set by startServer or withoutServer before any text is laid. While it is empty, replaceAll
  // leaves "{server}" as it stands.
  std::string baseUrl;
  // Path of the temporary folder this run made, or empty when there is none; the destructor
  // deletes whatever it names.
  std::string streamingCopy;
  // -1 means no socket is held; 0 would be a valid descriptor, so the checks compare with zero
  // rather than test for truth.
  int refusingSocket = -1;
  // The server is stopped before its members go. remove_all gets an error_code so that a failed
  // removal does not throw out of a destructor.
  ~StartupFiles() {
    if (server) server->stop();
    if (refusingSocket >= 0) ::close(refusingSocket);
    std::error_code ec;
    if (!streamingCopy.empty()) fs::remove_all(streamingCopy, ec);
  }
};

// The base URL of a loopback port that refuses connections for as long as the run lasts.
std::string holdRefusingPort(StartupFiles& files) {
  // Stored in the run's state at once, so the destructor closes it even if a later call fails.
  // There is no listen() on purpose: a bound TCP port that does not listen refuses connections and
  // cannot be taken by another program meanwhile. SOCK_CLOEXEC keeps programs started by exec from
  // inheriting it.
  files.refusingSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays zero, which asks the system to pick a free one; getsockname then writes the
  // chosen port back into addr.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The order matters: each call needs the one before it to have succeeded, and the || chain stops
  // at the first failure.
  if (files.refusingSocket < 0 || ::bind(files.refusingSocket, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
      ::getsockname(files.refusingSocket, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw ScenarioFailure{"setup: cannot hold a loopback port for the absent configuration server"};
  // The port is stored in network byte order, so it is converted before it is printed.
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

// Moves the server's game clock before anything of the frame runs, so a delayed response it
// lets go is waited for in the same frame.
class ScenarioServerClock final : public platform::WorldSystem {
 public:
  explicit ScenarioServerClock(platform::World& world) : WorldSystem(world) {}
  int priority() const override { return -1000; }
  void beginFrame() override {
    // Unscaled time is the clock the "until" step measures its limit with, so response delays and
    // that limit count the same seconds.
    if (server) server->advanceGameTime(world().time().unscaledTime());
  }
  // Not owned: it points at the server in StartupFiles, which outlives the World. It stays null
  // until the callback given to whenWorldMade sets it.
  configserver::ConfigServer* server = nullptr;
};

// An empty replacement means no base URL is known yet, so the text is left alone. The search
// resumes after the inserted text, so a replacement that contains the pattern cannot loop: "a" to
// "aa" in "aba" changes position 0, resumes at 2, finds position 3 and ends with "aabaa".
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (to.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Works in place through nested objects and lists. Iterating a JSON object yields its values, so
// keys keep their text, and numbers, booleans and null are untouched.
void replaceInStrings(json& j, const std::string& to) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    replaceAll(s, "{server}", to);
    j = s;
  } else if (j.is_structured()) {
    for (auto& item : j) replaceInStrings(item, to);
  }
}

// Anything but a list counts as an empty list, and entries that are not texts are skipped. Names
// must match exactly, including case.
bool listed(const json& list, const std::string& name) {
  if (!list.is_array()) return false;
  for (const auto& item : list)
    if (item.is_string() && item.get<std::string>() == name) return true;
  return false;
}

// A text, or {"file": PATH} relative to the scenario's folder; "{server}" replaced in texts and in
// files of text kinds.
std::string contentOf(ScenarioRun& run, const json& entry, const std::string& where) {
  std::string text = run.textOrFile(entry, where);
  // An inline text has no extension and is handled by the is_string() test below. For a file, the
  // extension comes from the path as the scenario writes it.
  const std::string ext = entry.is_string() ? "" : fs::path(entry["file"].get<std::string>()).extension().string();
  // Files of other kinds, images for example, keep their bytes exactly. The comparison is
  // case-sensitive, so ".XML" is not treated as a text kind.
  if (entry.is_string() || ext == ".xml" || ext == ".txt" || ext == ".html" || ext == ".json")
    replaceAll(text, "{server}", run.state<StartupFiles>().baseUrl);
  return text;
}

std::string encrypted(ScenarioRun& run, const std::string& plain) {
  // The pass phrase is kept by AGameUtils and loaded only while it is empty. It is read from the
  // assets folder in the options, so the "assets" key has to be applied before anything is
  // encrypted.
  if (MxtAdSdk::AGameUtils::Cipher_Passwords().empty()) {
    if (auto error = MxtAdSdk::AGameUtils::loadCipherPassword(run.worldOptions().assetsDir))
      throw ScenarioFailure{*error};
  }
  return MxtAdSdk::StringCipher::Encrypt(plain, MxtAdSdk::AGameUtils::Cipher_Passwords());
}

void writeFile(const fs::path& path, const std::string& content, const std::string& where) {
  // The span only views the content, which lives until the call returns. Its explicit size keeps
  // zero bytes inside encrypted or binary content from cutting the file short.
  std::string error = platform::DataPaths::writeFile(
      path.string(), std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
  if (!error.empty()) throw ScenarioFailure{where + ": " + error};
}

// Called before a scenario's name is joined to a folder, so a refused name stops the setup before
// that entry is written.
void checkName(const std::string& name, const std::string& where) {
  if (std::string refused = platform::DataPaths::checkFileName(name); !refused.empty())
    throw ScenarioFailure{where + ": " + refused};
}

// The server is started before any content is read, because the port, and with it the value of
// "{server}", is known only then. Files, statuses, delays and stalls are then set on the running
// server.
void startServer(ScenarioRun& run, const json& c) {
  if (!c.is_object()) throw ScenarioFailure{"setup.config_server: an object"};
  // Unknown keys are refused up front, so a misspelt "delays" fails the setup instead of being
  // silently ignored.
  for (auto& [key, value] : c.items())
    if (key != "files" && key != "encrypt" && key != "status" && key != "delay" && key != "stall" && key != "root")
      throw ScenarioFailure{"setup.config_server: unknown key '" + key + "'"};
  auto& files = run.state<StartupFiles>();
  configserver::ServerOptions options;
  // A relative root is taken from the scenario's folder; an absolute one replaces that folder when
  // the paths are joined.
  if (c.contains("root")) options.root = (fs::path(run.fileFolder()) / c["root"].get<std::string>()).string();
  files.server = std::make_unique<configserver::ConfigServer>(options);
  if (std::string error = files.server->start(); !error.empty()) throw ScenarioFailure{"setup.config_server: " + error};
  files.baseUrl = files.server->baseUrl();
  // No World exists at this stage, so linking the clock to the server waits for a callback. It
  // captures the plain pointer, since StartupFiles keeps ownership.
  run.whenWorldMade(
      [server = files.server.get()](platform::World& world) { world.system<ScenarioServerClock>().server = server; });
  json& settings = run.worldOptions().settings;
  if (!settings.is_object()) settings = json::object();
  // Only settings present by now are rewritten, which is why the "settings" key must be applied
  // first.
  replaceInStrings(settings, files.baseUrl);
  // The connectivity probe asks the run's server unless the settings name another page.
  if (!settings.contains("probeUrl")) settings["probeUrl"] = files.baseUrl + "/";
  if (c.contains("files")) {
    for (auto& [path, entry] : c["files"].items()) {
      std::string where = "setup.config_server.files." + path;
      if (std::string refused = configserver::ConfigServer::checkUrlPath(path); !refused.empty())
        throw ScenarioFailure{where + ": " + refused};
      std::string content = contentOf(run, entry, where);
      // Encryption comes after contentOf has replaced "{server}", since the placeholder could not
      // be found in encrypted text. The path in "encrypt" must be spelled just as it is in
      // "files".
      files.server->setFile(path, listed(c.value("encrypt", json::array()), path) ? encrypted(run, content) : content);
    }
  }
  // Both keys map a URL path to a number and share the type check. A status is converted to an
  // integer, while a delay may be a fraction: {"delay": {"/a": 0.5}} sets half a second.
  for (const char* key : {"status", "delay"}) {
    if (!c.contains(key)) continue;
    for (auto& [path, value] : c[key].items()) {
      if (!value.is_number())
        throw ScenarioFailure{std::string("setup.config_server.") + key + "." + path + ": a number"};
      if (std::string(key) == "status") files.server->setStatus(path, value.get<int>());
      else files.server->setDelay(path, value.get<double>());
    }
  }
  if (c.contains("stall"))
    for (const auto& path : c["stall"]) files.server->setStall(path.get<std::string>());
}

// Without a server of its own a run plays against a configuration server that is down: the
// packed documents that name the server's address ("{server}" in their sources) are laid again
// with the refusing port's address, and the probe asks it too.
void withoutServer(ScenarioRun& run) {
  auto& files = run.state<StartupFiles>();
  // The server pointer stays null while baseUrl gets a value, so later texts can still replace
  // "{server}" and layStreamingAssets can tell that no server runs.
  files.baseUrl = holdRefusingPort(files);
  json& settings = run.worldOptions().settings;
  if (!settings.is_object()) settings = json::object();
  if (!settings.contains("probeUrl")) settings["probeUrl"] = files.baseUrl + "/";
}

// Reads the plain sources in config-src and writes encrypted versions over the copies of the same
// name. It needs baseUrl to be set already.
void relayPackedDocuments(ScenarioRun& run, const fs::path& into) {
  std::error_code ec;
  // With the error_code overload a folder that cannot be opened gives an end iterator, so assets
  // without config-src simply relay nothing.
  for (const auto& entry : fs::directory_iterator(fs::path(run.worldOptions().assetsDir) / "config-src", ec)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".xml" && ext != ".txt")) continue;
    // textOrFile takes relative paths from the scenario's folder, so the path is made absolute to
    // reach the assets folder instead.
    std::string plain = run.textOrFile(json{{"file", fs::absolute(entry.path()).string()}}, "setup");
    // A document that does not name the server keeps the packed version already in the copy.
    if (plain.find("{server}") == std::string::npos) continue;
    replaceAll(plain, "{server}", run.state<StartupFiles>().baseUrl);
    writeFile(into / entry.path().filename(), encrypted(run, plain), "setup: " + entry.path().filename().string());
  }
}

// The layers go down in a fixed order: the packed folder, then the relayed documents when no
// server runs, then the scenario's own files. Later layers overwrite earlier ones, so a file named
// in the scenario wins.
void layStreamingAssets(ScenarioRun& run, const json& files) {
  if (!files.is_object()) throw ScenarioFailure{"setup.streaming_assets: an object of file names"};
  auto& state = run.state<StartupFiles>();
  std::string tmpl = (fs::temp_directory_path() / "transporter-streaming-XXXXXX").string();
  // mkdtemp writes the unique name over the six X characters in this buffer, so tmpl holds the
  // real path only after the call.
  if (!mkdtemp(tmpl.data())) throw ScenarioFailure{"setup.streaming_assets: cannot make a temporary folder"};
  // Recorded right after the folder is made, so a failure in a later step still gets it removed
  // with the run's state.
  state.streamingCopy = tmpl;
  std::error_code ec;
  fs::copy(fs::path(run.worldOptions().assetsDir) / "StreamingAssets", state.streamingCopy, fs::copy_options::recursive,
           ec);
  if (!state.server) relayPackedDocuments(run, state.streamingCopy);
  for (auto& [name, entry] : files.items()) {
    // "encrypt" is the list of names to encrypt, so it is never laid as a file. For {"a.xml": "x",
    // "encrypt": ["a.xml"]} one file is written, encrypted.
    if (name == "encrypt") continue;
    std::string where = "setup.streaming_assets." + name;
    checkName(name, where);
    std::string content = contentOf(run, entry, where);
    writeFile(fs::path(state.streamingCopy) / name,
              listed(files.value("encrypt", json::array()), name) ? encrypted(run, content) : content, where);
  }
  json& settings = run.worldOptions().settings;
  if (!settings.is_object()) settings = json::object();
  // The World is pointed at the copy, so the laid files do not alter the assets folder itself.
  settings["streamingAssetsPath"] = state.streamingCopy;
}

// config_server stands before streaming_assets because the latter reads the server pointer and
// base URL that the former, or its whenAbsent, leaves in StartupFiles.
const ScenarioRegistration<ScenarioSetupKey> startupKeys{
    {.key = "config_server",
     .form = R"("config_server": {"files": {URLPATH: TEXT or {"file": PATH}}, "encrypt": [URLPATH...], )"
             R"("status": {URLPATH: N}, "delay": {URLPATH: S}, "stall": [URLPATH...], "root": DIR})",
     .description =
         "a loopback configuration server for this run on a free port (delays in game seconds; a stall "
         "sends half a body and then nothing; root: a folder served beside the files); {server} in "
         "the setup's texts and settings becomes its base URL, which the probe asks by default; without it the "
         "run's packed documents and probe name a loopback port that refuses connections (a server down)",
     .stage = Stage::BeforeWorld,
     .apply = startServer,
     .whenAbsent = withoutServer},
    {.key = "streaming_assets",
     .form = R"("streaming_assets": {NAME: TEXT or {"file": PATH}, "encrypt": [NAME...]})",
     .description = "files laid over a copy of the streaming-assets folder for this run, listed ones encrypted "
                    "with the build's pass phrase",
     .stage = Stage::BeforeWorld,
     .apply = layStreamingAssets,
     .whenAbsent =
         [](ScenarioRun& run) {
           // With a server and no streaming_assets key, no copy is made. Without a server a copy
           // is needed even when no files are named, because the relayed documents must go
           // somewhere.
           if (!run.state<StartupFiles>().server) layStreamingAssets(run, json::object());
         }},
    {.key = "data_files",
     .form = R"("data_files": {NAME: TEXT or {"file": PATH}})",
     .description = "files laid into the persistent data folder before the first frame (an earlier run's cache)",
     .stage = Stage::World,
     .apply =
         [](ScenarioRun& run, const json& files) {
           // An empty folder path would make the join below yield a bare file name, which would
           // land in the current directory.
           if (run.dataDir().empty()) throw ScenarioFailure{"setup.data_files: the run has no data folder"};
           for (auto& [name, entry] : files.items()) {
             std::string where = "setup.data_files." + name;
             checkName(name, where);
             writeFile(fs::path(run.dataDir()) / name, contentOf(run, entry, where), where);
           }
         }},
    {.key = "game_id",
     .form = R"("game_id": TEXT)",
     .description = "the loading scene's \"GameId\" text for this run (the prefix of the packed files)",
     .stage = Stage::World,
     .apply =
         [](ScenarioRun& run, const json& v) {
           if (!v.is_string()) throw ScenarioFailure{"setup.game_id: a text"};
           MxtAdSdk::GameId::runText = v.get<std::string>();
         }},
};

const ScenarioRegistration<ScenarioExpectation> startupExpectations{
    {.key = "expect_file",
     .form = R"({"expect_file": NAME, "exists": BOOL})",
     .description = "a file in the persistent data folder (or, with false, none of that name)",
     .modifiers = {"exists"},
     .check = [](ScenarioRun& run, const json& e, const json& v) -> std::string {
       const std::string name = v.get<std::string>();
       const bool want = e.value("exists", true);
       const bool seen = run.world().system<platform::DataPaths>().persistentFileExists(name);
       // The message tells what was seen, not what was wanted: "exists": false with the file
       // present gives "has file".
       if (seen == want) return "";
       return "the data folder " + std::string(seen ? "has" : "has no") + " file '" + name + "'";
     }},
    {.key = "expect_requests",
     .form = R"({"expect_requests": {"path": URLPATH, "count" | "at_least" | "at_most": N}})",
     .description = "the scenario's config server was asked for that path so many times since the run began",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       auto& files = run.state<StartupFiles>();
       // Returned as an unmet expectation rather than reported as zero requests, which would let
       // "at_most" pass without a server.
       if (!files.server) return "the scenario has no config_server";
       const std::string path = v.at("path").get<std::string>();
       const int seen = files.server->requestCount(path);
       // One row per comparison: the JSON key, its wording in the message and the test itself. The
       // lambdas capture nothing, so they convert to plain function pointers.
       struct Bound {
         const char* key;
         const char* words;
         bool (*holds)(int seen, int limit);
       };
       static const Bound bounds[] = {{"count", "exactly", [](int s, int n) { return s == n; }},
                                      {"at_least", "at least", [](int s, int n) { return s >= n; }},
                                      {"at_most", "at most", [](int s, int n) { return s <= n; }}};
       // The first row whose key is present decides, in the order count, at_least, at_most. With 3
       // requests seen and "at_most": 2, the test 3 <= 2 fails and the message ends "3 times, not
       // at most 2".
       for (const Bound& b : bounds) {
         if (!v.contains(b.key)) continue;
         const int limit = v[b.key].get<int>();
         if (b.holds(seen, limit)) return "";
         return path + " was asked for " + std::to_string(seen) + " times, not " + b.words + " " +
                std::to_string(limit);
       }
       return "expect_requests needs \"count\", \"at_least\" or \"at_most\"";
     }},
    {.key = "expect_log_order",
     .form = R"({"expect_log_order": [TEXT...]})",
     .description = "these exact log lines, in this order (other lines may stand between them)",
     .check = [](ScenarioRun& run, const json&, const json& v) -> std::string {
       const auto& lines = run.world().log().capture().lines();
       // The position only moves forward, which is what enforces the order. For log lines A, B, C
       // the list [A, C] holds, while [C, A] fails because the search for A starts after C.
       std::size_t at = 0;
       for (const auto& want : v) {
         const std::string line = want.get<std::string>();
         while (at < lines.size() && lines[at] != line) ++at;
         if (at == lines.size()) return "no log line " + describeValue(want) + " after the ones before it";
         // Steps past the matched line, so a text listed twice needs two separate log lines.
         ++at;
       }
       // An empty list also ends here and holds.
       return "";
     }},
};

}  // namespace

}  // namespace app
