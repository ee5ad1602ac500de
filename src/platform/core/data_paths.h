#pragma once
// The two folders the game reads and writes outside its scenes, and the file helpers that go
// with them:
//  - the persistent data folder, where house-ad pictures are cached. Its file names are derived
//    from text that arrives over the network (package ids), so every name goes through
//    persistentFile(), which refuses anything that could leave the folder;
//  - the streaming-assets folder, where the packed files of the app lie. On the Android platform
//    the folder is inside the app package and the game reaches it only with a web request:
//    streamingAssetsPath() is then a "jar:file://" URL, which WebClient reads and a plain file
//    read refuses, exactly as on the device. On other platforms it is a plain folder path.
//
// Folders come from the World:
//   persistent: WorldOptions::dataDir, else the environment variable TRANSPORTER_DATA_DIR, else
//               none (tests that leave both empty write nothing; writes fail with a clear error).
//               The app passes defaultPersistentDataPath() as dataDir.
//   streaming:  the setting "streamingAssetsPath", else <assets folder>/StreamingAssets.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world_system.h"

namespace platform {

// A path or an error text; exactly one of them is set.
struct PathResult {
  std::string path;
  std::string error;
  bool ok() const { return error.empty(); }
};

struct FileReadResult {
  std::vector<uint8_t> bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

class DataPaths : public WorldSystem {
 public:
  // Longest file name accepted in the persistent folder (the usual file-system limit).
  static constexpr std::size_t kMaxNameLength = 255;
  // Prefix of streaming-assets URLs on the Android platform.
  static constexpr std::string_view kPackageUrlPrefix = "jar:file://";

  explicit DataPaths(World& world);

  // The persistent folder as an absolute path, created on first use; empty when the run has none
  // or it cannot be created (the reason is logged once).
  const std::string& persistentDataPath();
  // Folder or URL of the packed files (see above). Callers append "/" + file name.
  std::string streamingAssetsPath() const;
  // The plain folder of the packed files, on every platform.
  const std::string& streamingAssetsFolder() const { return streamingFolder_; }
  bool isAndroid() const { return android_; }

  // Full path of `name` inside the persistent folder, or why the name is refused or there is
  // no folder. Names are single file names: no separators, not "." or "..", no NUL, not empty,
  // at most kMaxNameLength bytes.
  PathResult persistentFile(std::string_view name);
  bool persistentFileExists(std::string_view name);
  FileReadResult readPersistentFile(std::string_view name);
  // Durable write (see writeFile); returns the error text, empty on success.
  std::string writePersistentFile(std::string_view name, std::span<const uint8_t> bytes);

  // Why `name` is not acceptable as a single file name; empty when it is.
  static std::string checkFileName(std::string_view name);

  // Whole-file helpers on plain paths.
  // Reads at most maxBytes; a larger file is an error, not a truncated read.
  static FileReadResult readFile(const std::string& path, std::size_t maxBytes = static_cast<std::size_t>(-1));
  // Writes through a temporary file in the same folder that is flushed, fsynced and renamed over
  // the target, then fsyncs the folder: a crash leaves either the old file or the complete new
  // one, never a half-written file under the final name. Returns the error text, empty on success.
  //
  // WriteKind::Cache is for copies of downloads that are checked when read and fetched again when
  // damaged: the same rename over the target (a crash of the program never leaves half a file
  // under the final name) without waiting for the disk, which costs about a millisecond a file.
  enum class WriteKind { Durable, Cache };
  static std::string writeFile(const std::string& path, std::span<const uint8_t> bytes,
                               WriteKind kind = WriteKind::Durable);
  static bool fileExists(const std::string& path);  // a regular file (or a link to one)

  // $TRANSPORTER_DATA_DIR, else $XDG_DATA_HOME/transporter, else $HOME/.local/share/transporter;
  // empty when none of them is set.
  static std::string defaultPersistentDataPath();

 private:
  std::string persistentRoot_;  // as configured, not yet created
  std::string persistent_;      // created and absolute
  bool persistentTried_ = false;
  std::string streamingFolder_;
  bool android_ = false;
};

}  // namespace platform
