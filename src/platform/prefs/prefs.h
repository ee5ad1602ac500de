#pragma once
// The key-value preferences store: int, float and string values by key, persisted durably.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Log;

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

  // Durable: temporary file in the same folder, flush, fsync, rename over the old file,
  // fsync the folder. Returns false (and logs) when the write failed; the store is unchanged.
  bool save();
  // Re-reads the file; a damaged file is reported and the previous good copy is used.
  void load();

  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<int, float, std::string>;
  std::string path_;
  Log* log_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
