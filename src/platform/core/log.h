#pragma once
// One sink for every line the runtime writes: stderr and a file in the game, a capture buffer
// in tests. Lines are fixed texts; tests assert them exactly.
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  std::string_view text;
  LogLevel level;
  int64_t frame;
  double time;  // scaled game time when written
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogEntry& entry) = 0;
};

// Keeps every line in memory; used by tests and the scenario runner.
class LogCapture final : public LogSink {
 public:
  void write(const LogEntry& entry) override;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view line) const;
  int count(std::string_view line) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// Writes lines to a stream (stderr), optionally prefixed with frame and time (--trace).
class StreamLogSink final : public LogSink {
 public:
  explicit StreamLogSink(std::FILE* out, bool trace = false) : out_(out), trace_(trace) {}
  void write(const LogEntry& entry) override;

 private:
  std::FILE* out_;
  bool trace_;
};

// Appends lines to a file (the log in the persistent data folder).
class FileLogSink final : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  bool isOpen() const { return file_.is_open(); }
  void write(const LogEntry& entry) override;

 private:
  std::ofstream file_;
};

class Log {
 public:
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  // Sinks are owned by the log. Lines written before the first sink came (while the world is
  // being built: a damaged preferences file, a bad build list) are kept and handed to every
  // sink added later, so they reach the console and the log file too.
  LogSink& addSink(std::unique_ptr<LogSink> sink);
  LogCapture& capture();  // the capture sink, created on first use

  // Frame and time stamps for entries; set by the player loop.
  void setClock(const int64_t* frame, const double* time) {
    frame_ = frame;
    time_ = time;
  }

 private:
  struct EarlyLine {
    std::string text;
    LogLevel level;
    int64_t frame;
    double time;
  };
  static constexpr size_t kMaxEarlyLines = 64;

  std::vector<std::unique_ptr<LogSink>> sinks_;
  std::vector<EarlyLine> early_;
  LogCapture* capture_ = nullptr;
  const int64_t* frame_ = nullptr;
  const double* time_ = nullptr;
};

}  // namespace platform
