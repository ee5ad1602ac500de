#pragma once
// The key-value preferences store: int, float and string values by key, persisted durably.
//
// Types: a key has the type of its last write. A getter for another type (getInt of a float
// key, getFloat of an int key, ...) returns its fallback, as engine users expect; a missing key
// reads as the fallback too (0, 0.0 or empty unless given).
//
// Files: the store lives in `path` (format in prefs_codec.h); save() keeps the previous good
// file as `path`.bak and sets a damaged one aside as `path`.damaged. A damaged or missing main
// file is reported in the log once and the backup is used; when no good copy is left the
// store keeps the values it holds.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/prefs/prefs_codec.h"

namespace platform {

class Log;

enum class PrefType { Int, Float, String };

class Prefs {
 public:
  // path: the store's file (in the persistent data folder); empty keeps it in memory only.
  // log: where a damaged file is reported; may be null.
  explicit Prefs(std::string path = {}, Log* log = nullptr);

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // The type of a key's value; none for a missing key.
  std::optional<PrefType> typeOf(std::string_view key) const;
  std::vector<std::string> keys() const;  // sorted
  // True when values changed since the last successful save() or load().
  bool hasUnsavedChanges() const { return dirty_; }

  // Durable: temporary file in the same folder, flush, fsync, rename over the old file,
  // fsync the folder. Returns false (and logs) when the write failed; the store is unchanged.
  bool save();
  // Re-reads the file; a damaged file is reported and the previous good copy is used.
  void load();

  const std::string& path() const { return path_; }
  std::string backupPath() const { return path_ + ".bak"; }

 private:
  using Value = PrefsValue;
  void report(bool error, const std::string& message);
  void set(std::string_view key, Value value);

  std::string path_;
  Log* log_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  std::string lastReport_;  // the last damage reported, so it is reported once
};

}  // namespace platform
