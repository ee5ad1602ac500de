/*
 * Decides where saved data and streaming assets live and does the file reading and writing for
 * them. A persistent file name is checked first, then joined to the data folder, which is created
 * on first use; the result goes to the general read and write functions. Failures come back as
 * text in the result, not as exceptions, and an empty error string means success. Writing goes
 * through a temporary file and a rename, so readers of the target see either the old content or
 * the new.
 */
#include "platform/core/data_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/world.h"
#include "platform/core/world_options.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to callers.
std::string envOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string errnoText(int err) { return std::strerror(err); }

// Works on the text of the path, so the folder need not exist: "/data/./saves/" becomes
// "/data/saves". A lone "/" is kept.
std::string absoluteNormal(const std::string& path) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(path), ec);
  if (ec) p = fs::path(path);
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Writes all of `bytes` to `fd`, retrying short writes and interruptions.
bool writeAll(int fd, std::span<const uint8_t> bytes) {
  // write may take fewer bytes than asked; done marks where the next call resumes.
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

DataPaths::DataPaths(World& world) : WorldSystem(world) {
  const WorldOptions& options = world.options();
  // The option wins over the environment. With both empty the root stays empty, and persistent
  // files are then refused with an error.
  persistentRoot_ = !options.dataDir.empty() ? options.dataDir : envOrEmpty("TRANSPORTER_DATA_DIR");

  const nlohmann::json& settings = world.settings();
  auto it = settings.find("streamingAssetsPath");
  if (it != settings.end() && it->is_string() && !it->get<std::string>().empty()) {
    streamingFolder_ = absoluteNormal(it->get<std::string>());
  } else {
    streamingFolder_ = absoluteNormal((fs::path(options.assetsDir) / "StreamingAssets").string());
  }
  android_ = world.platform() == "android";
}

const std::string& DataPaths::persistentDataPath() {
  if (persistentTried_) return persistent_;
  // Set before the attempt, so a failure is logged once and later calls return the empty path
  // without trying again.
  persistentTried_ = true;
  if (persistentRoot_.empty()) return persistent_;
  std::string folder = absoluteNormal(persistentRoot_);
  std::error_code ec;
  fs::create_directories(folder, ec);
  // Also catches a path that exists but is not a folder.
  if (ec || !fs::is_directory(folder, ec)) {
    world().log().error("cannot create the persistent data folder " + folder + ": " +
                        (ec ? ec.message() : std::string("not a folder")));
    return persistent_;
  }
  persistent_ = folder;
  return persistent_;
}

std::string DataPaths::streamingAssetsPath() const {
  if (android_) return std::string(kPackageUrlPrefix) + streamingFolder_;
  return streamingFolder_;
}

// Returns the reason for refusal, or an empty string for an acceptable name. A name must be a
// single path component, which keeps the joined path directly inside the data folder.
std::string DataPaths::checkFileName(std::string_view name) {
  if (name.empty()) return "empty file name";
  // The system calls take C strings, so a NUL would cut the path short and reach a different file.
  if (name.find('\0') != std::string_view::npos) return "file name contains a NUL byte";
  if (name.size() > kMaxNameLength) {
    return "file name is " + std::to_string(name.size()) + " bytes long (at most " + std::to_string(kMaxNameLength) +
           ")";
  }
  // Both separators are refused on each platform, so a name is accepted or refused alike
  // everywhere.
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return "file name contains a path separator";
  }
  if (name == "." || name == "..") return "file name refers to a folder";
  return {};
}

PathResult DataPaths::persistentFile(std::string_view name) {
  PathResult result;
  std::string why = checkFileName(name);
  if (!why.empty()) {
    // The name may hold anything; show it without control bytes.
    std::string shown;
    for (char c : name.substr(0, 80)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    result.error = "refused persistent file name \"" + shown + "\": " + why;
    return result;
  }
  const std::string& folder = persistentDataPath();
  if (folder.empty()) {
    result.error = "no persistent data folder for \"" + std::string(name) + "\"";
    return result;
  }
  result.path = folder + "/" + std::string(name);
  return result;
}

// False also covers a refused name and a missing data folder. The lookup may create the folder as
// a side effect.
bool DataPaths::persistentFileExists(std::string_view name) {
  PathResult p = persistentFile(name);
  return p.ok() && fileExists(p.path);
}

FileReadResult DataPaths::readPersistentFile(std::string_view name) {
  PathResult p = persistentFile(name);
  if (!p.ok()) {
    FileReadResult r;
    r.error = p.error;
    return r;
  }
  return readFile(p.path);
}

std::string DataPaths::writePersistentFile(std::string_view name, std::span<const uint8_t> bytes) {
  PathResult p = persistentFile(name);
  if (!p.ok()) return p.error;
  return writeFile(p.path, bytes);
}

FileReadResult DataPaths::readFile(const std::string& path, std::size_t maxBytes) {
  FileReadResult r;
  if (path.empty()) {
    r.error = "cannot read file: empty path";
    return r;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    r.error = "cannot read file " + path + ": " + errnoText(errno);
    return r;
  }
  struct stat st {};
  // Asks about the open descriptor rather than the path, so the checks concern the same file that
  // is read below.
  if (::fstat(fd, &st) != 0) {
    r.error = "cannot read file " + path + ": " + errnoText(errno);
    ::close(fd);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    r.error = "cannot read file " + path + ": " + (S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file");
    return r;
  }
  // A file of exactly maxBytes is accepted. Checking here avoids reserving memory for one that is
  // too large.
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    r.error = "file " + path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return r;
  }
  r.bytes.reserve(static_cast<std::size_t>(st.st_size));
  uint8_t buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = "cannot read file " + path + ": " + errnoText(errno);
      // Partial content is dropped, so a result with an error carries no bytes.
      r.bytes.clear();
      break;
    }
    if (n == 0) break;
    // Tested before the insert, so the buffer never holds more than maxBytes.
    if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {  // grew while reading
      r.error = "file " + path + " is larger than " + std::to_string(maxBytes) + " bytes";
      r.bytes.clear();
      break;
    }
    r.bytes.insert(r.bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  return r;
}

std::string DataPaths::writeFile(const std::string& path, std::span<const uint8_t> bytes, WriteKind kind) {
  if (path.empty()) return "cannot write file: empty path";
  fs::path target(path);
  fs::path folder = target.parent_path();
  // A bare file name has no parent part; its folder is the current one.
  if (folder.empty()) folder = ".";

  // The temporary file sits beside the target because rename cannot cross file systems.
  std::string tmpl = path + ".tmp-XXXXXX";
  // mkstemp replaces the X's in tmpl with a unique ending and creates the file with mode 0600,
  // hence the change to 0644 below.
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return "cannot write file " + path + ": " + errnoText(errno);
  ::fchmod(fd, 0644);
  auto fail = [&](const char* step) {
    // Saves the error text first, since close and unlink may overwrite errno.
    std::string why = errnoText(errno);
    ::close(fd);
    ::unlink(tmpl.c_str());
    return "cannot write file " + path + " (" + step + "): " + why;
  };
  if (!writeAll(fd, bytes)) return fail("write");
  const bool durable = kind == WriteKind::Durable;
  // The content must reach the disk before the rename; otherwise a power loss could leave the new
  // name on an incomplete file.
  if (durable && ::fsync(fd) != 0) return fail("fsync");
  // Does not use fail, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    std::string why = errnoText(errno);
    ::unlink(tmpl.c_str());
    return "cannot write file " + path + " (close): " + why;
  }
  // Replaces an existing target in one step; if it fails, the old file is untouched.
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    std::string why = errnoText(errno);
    ::unlink(tmpl.c_str());
    return "cannot write file " + path + " (rename): " + why;
  }
  if (!durable) return {};
  // The rename is a change to the folder, so the folder is synced as well for it to survive a
  // power loss.
  int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);  // best effort: the file itself is complete either way
    ::close(dfd);
  }
  return {};
}

bool DataPaths::fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

// Tries the explicit variable, then XDG_DATA_HOME, then HOME: with only HOME=/home/u set, the
// result is /home/u/.local/share/transporter. It creates nothing, and the constructor does not
// fall back to it.
std::string DataPaths::defaultPersistentDataPath() {
  std::string dir = envOrEmpty("TRANSPORTER_DATA_DIR");
  if (!dir.empty()) return dir;
  dir = envOrEmpty("XDG_DATA_HOME");
  if (!dir.empty()) return dir + "/transporter";
  dir = envOrEmpty("HOME");
  if (!dir.empty()) return dir + "/.local/share/transporter";
  return {};
}

}  // namespace platform
