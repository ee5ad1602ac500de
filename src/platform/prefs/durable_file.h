#pragma once
// File operations that survive a crash or power loss at any moment: data is synced before it
// is renamed into place, and the folder is synced after a rename.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class DurableFile {
 public:
  // Creates or replaces path with bytes (mode 0600), flushed and synced to the device; the
  // caller renames it into place. On failure removes the partial file and says why in error.
  static bool writeSynced(const std::string& path, std::string_view bytes, std::string& error);
  // Atomically renames from over to (both in the same folder); syncFolderOf() makes it durable.
  static bool rename(const std::string& from, const std::string& to, std::string& error);
  static bool syncFolderOf(const std::string& path, std::string& error);

  enum class ReadResult { Ok, Missing, Failed };
  // Reads the whole file; files larger than maxBytes fail.
  static ReadResult read(const std::string& path, std::string& out, std::string& error, size_t maxBytes = 16u << 20);
};

}  // namespace platform
