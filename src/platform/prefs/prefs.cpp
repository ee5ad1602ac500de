/*
 * Keeps typed values in a sorted map in memory and moves them to and from disk as a whole. The
 * constructor loads; after that, edits touch only the map and dirty_, and nothing reaches the file
 * until save() is called. load() tries the main file and then the backup, while save() writes a
 * temporary file, moves the current one aside and renames the new one into place. Both judge a
 * stored file through readCopy(), and lastReport_ keeps repeated loads from logging the same
 * damage again.
 */
#include "platform/prefs/prefs.h"

#include <unistd.h>

#include "platform/core/log.h"
#include "platform/prefs/durable_file.h"

namespace platform {

namespace {

enum class FileState { Good, Missing, Damaged };

struct StoredCopy {
  FileState state = FileState::Missing;
  PrefsMap values;
  std::string problem;  // what is wrong with a damaged copy
};

// A file that exists but cannot be read counts as Damaged, just like one that fails to decode;
// problem then holds the reason from whichever step failed.
StoredCopy readCopy(const std::string& path) {
  StoredCopy copy;
  std::string text;
  switch (DurableFile::read(path, text, copy.problem)) {
    case DurableFile::ReadResult::Missing: copy.state = FileState::Missing; return copy;
    case DurableFile::ReadResult::Failed: copy.state = FileState::Damaged; return copy;
    case DurableFile::ReadResult::Ok: break;
  }
  copy.state = PrefsCodec::decode(text, copy.values, copy.problem) ? FileState::Good : FileState::Damaged;
  return copy;
}

template <typename T>
const T* find(const std::map<std::string, PrefsValue, std::less<>>& values, std::string_view key) {
  const auto it = values.find(key);
  // get_if gives null when the stored type differs, so a getter treats a wrong type exactly like a
  // missing key.
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Prefs::Prefs(std::string path, Log* log) : path_(std::move(path)), log_(log) { load(); }

int Prefs::getInt(std::string_view key, int fallback) const {
  const int* v = find<int>(values_, key);
  return v ? *v : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
  const float* v = find<float>(values_, key);
  return v ? *v : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
  const std::string* v = find<std::string>(values_, key);
  return v ? *v : std::string(fallback);
}

// Variants holding different types compare unequal, so setting float 1 over int 1 replaces the
// value and its type. Writing an equal value leaves dirty_ alone; a NaN never equals itself, so
// storing one marks a change each time.
void Prefs::set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (it->second != value) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

void Prefs::setInt(std::string_view key, int value) { set(key, value); }
void Prefs::setFloat(std::string_view key, float value) { set(key, value); }
void Prefs::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void Prefs::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

std::optional<PrefType> Prefs::typeOf(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // The cast needs PrefType to list its types in the same order as PrefsValue: index 0 is Int, 1
  // is Float, 2 is String. Change both together.
  return static_cast<PrefType>(it->second.index());
}

std::vector<std::string> Prefs::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& entry : values_) out.push_back(entry.first);
  return out;
}

void Prefs::report(bool error, const std::string& message) {
  // The message is remembered even when there is no log. A different message, such as a new decode
  // problem, is reported again.
  if (message == lastReport_) return;
  lastReport_ = message;
  if (!log_) return;
  if (error) {
    log_->error(message);
  } else {
    log_->warning(message);
  }
}

// Values are replaced only once a copy has decoded in full. Without a good copy, the map and
// dirty_ stay as they were.
void Prefs::load() {
  if (path_.empty()) return;
  StoredCopy main = readCopy(path_);
  if (main.state == FileState::Good) {
    values_ = std::move(main.values);
    dirty_ = false;
    lastReport_.clear();
    return;
  }
  // The backup is tried for a missing main file too, because save() renames the main file away
  // before the new one takes its name; a stop between those renames leaves only the backup.
  StoredCopy backup = readCopy(backupPath());
  if (main.state == FileState::Missing && backup.state == FileState::Missing) return;  // new store

  const std::string what = main.state == FileState::Missing ? "Prefs: " + path_ + " is missing"
                                                            : "Prefs: " + path_ + " is damaged (" + main.problem + ")";
  if (backup.state == FileState::Good) {
    values_ = std::move(backup.values);
    dirty_ = false;
    report(false, what + "; using the backup " + backupPath());
    return;
  }
  const std::string backupWhat = backup.state == FileState::Missing
                                     ? "there is no backup"
                                     : "the backup " + backupPath() + " is damaged too (" + backup.problem + ")";
  report(true, what + " and " + backupWhat + "; keeping the values in memory");
}

// Writes whether or not dirty_ is set. A store without a path has nowhere to write, so it just
// clears the flag and succeeds.
bool Prefs::save() {
  if (path_.empty()) {
    dirty_ = false;
    return true;
  }
  const std::string text = PrefsCodec::encode(values_);
  const std::string temp = path_ + ".tmp";
  std::string error;
  bool ok = DurableFile::writeSynced(temp, text, error);

  // The current file becomes the backup if it is intact; a damaged one is set aside so that it
  // neither replaces a good backup nor gets lost. The folder is synced after each rename so the
  // backup is in place before the new file replaces the old one.
  bool movedAside = false;
  std::string aside;
  if (ok) {
    // The file on disk is decoded again here, since it may have been damaged since it was loaded
    // and must not then overwrite a good backup.
    const StoredCopy current = readCopy(path_);
    if (current.state != FileState::Missing) {
      // With path "prefs", a good file becomes "prefs.bak" and a damaged one "prefs.damaged";
      // either rename replaces an earlier file of that name.
      aside = current.state == FileState::Good ? backupPath() : path_ + ".damaged";
      ok = DurableFile::rename(path_, aside, error);
      movedAside = ok;
      if (ok) ok = DurableFile::syncFolderOf(path_, error);
      if (!ok && movedAside) {
        // Put the previous file back so the store's file does not go missing.
        std::string ignored;
        // A separate string takes any error from the undo, so the log still names the failure that
        // stopped the save.
        DurableFile::rename(aside, path_, ignored);
      }
    }
  }
  if (ok && DurableFile::rename(temp, path_, error)) {
    // The new file is in place; a failed folder sync only means it may not survive power loss.
    ok = DurableFile::syncFolderOf(path_, error);
  } else if (ok) {
    // Reached only when renaming the temporary file failed, so the previous file goes back to its
    // own name if it was moved.
    ok = false;
    std::string ignored;
    if (movedAside) DurableFile::rename(aside, path_, ignored);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    if (log_) log_->error("Prefs: could not save " + path_ + ": " + error);
    return false;
  }
  // A failed save returns before this, so hasUnsavedChanges() stays true if it was and the caller
  // can try again.
  dirty_ = false;
  lastReport_.clear();  // the file is sound again; later damage is news
  return true;
}

}  // namespace platform
