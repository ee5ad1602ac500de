/*
 * Wraps POSIX file calls so that a caller can replace a file durably: write a temporary file,
 * rename it over the target, then sync the folder. Failures come back as a result plus a readable
 * message in error, built from errno where a system call set it. No state is kept between calls,
 * and each descriptor is closed before its function returns.
 */
#include "platform/prefs/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

std::string describe(std::string_view what, const std::string& path, int err) {
  return std::string(what) + " " + path + ": " + std::strerror(err);
}

// A bare file name has an empty parent, which open() could not use, so "prefs" gives "." while
// "data/prefs" gives "data".
std::string folderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// write() may accept only part of the data: if 4096 of 10000 bytes are taken, the loop goes on
// with the other 5904. On failure errno is left for the caller to describe.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

int closeDescriptor(int fd) {
  // close() must not be retried on EINTR on Linux: the descriptor is gone either way.
  return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}

}  // namespace

// O_TRUNC empties an existing file at once, and a later failure deletes it, so path should be a
// temporary name and not the only good copy.
bool DurableFile::writeSynced(const std::string& path, std::string_view bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = describe("cannot create", path, errno);
    return false;
  }
  bool ok = writeAll(fd, bytes);
  if (!ok) error = describe("cannot write", path, errno);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = describe("cannot sync", path, errno);
  }
  // The descriptor is closed even after a failed write or sync, but a close error is reported only
  // if nothing failed earlier, so error keeps the first cause.
  if (closeDescriptor(fd) != 0 && ok) {
    ok = false;
    error = describe("cannot close", path, errno);
  }
  if (!ok) ::unlink(path.c_str());
  return ok;
}

bool DurableFile::syncFolderOf(const std::string& path, std::string& error) {
  const std::string folder = folderOf(path);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = describe("cannot open folder", folder, errno);
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = describe("cannot sync folder", folder, errno);
  closeDescriptor(fd);
  return ok;
}

bool DurableFile::rename(const std::string& from, const std::string& to, std::string& error) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    error = describe("cannot rename " + from + " to", to, errno);
    return false;
  }
  return true;
}

DurableFile::ReadResult DurableFile::read(const std::string& path, std::string& out, std::string& error,
                                          size_t maxBytes) {
  // Non-blocking so that a FIFO in the file's place cannot hang the reader; it is rejected below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Missing is kept apart from Failed so that callers can tell a file that does not exist yet
    // from one that cannot be read.
    if (errno == ENOENT) return ReadResult::Missing;
    error = describe("cannot open", path, errno);
    return ReadResult::Failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "cannot read " + path + ": not a regular file";
    closeDescriptor(fd);
    return ReadResult::Failed;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    error = "cannot read " + path + ": too large (" + std::to_string(info.st_size) + " bytes)";
    closeDescriptor(fd);
    return ReadResult::Failed;
  }
  // From here on a failure can leave part of the file in out, so use out only after Ok.
  out.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = describe("cannot read", path, errno);
      closeDescriptor(fd);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
    // The file may grow after fstat() measured it, so the limit is checked again on the bytes
    // actually read.
    if (out.size() > maxBytes) {
      error = "cannot read " + path + ": too large";
      closeDescriptor(fd);
      return ReadResult::Failed;
    }
  }
  closeDescriptor(fd);
  return ReadResult::Ok;
}

}  // namespace platform
