/*
 * Stamps each line with frame and time and passes it to every sink. While there is no sink, lines
 * are copied into early_, which addSink replays to each new sink before adding it to the list.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void LogCapture::write(const LogEntry& entry) { lines_.emplace_back(entry.text); }

bool LogCapture::contains(std::string_view line) const {
  return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int LogCapture::count(std::string_view line) const {
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void StreamLogSink::write(const LogEntry& entry) {
  if (trace_) {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(out_, "[%lld %.3f] %.*s\n", static_cast<long long>(entry.frame), entry.time,
                 static_cast<int>(entry.text.size()), entry.text.data());
  } else {
    std::fprintf(out_, "%.*s\n", static_cast<int>(entry.text.size()), entry.text.data());
  }
}

FileLogSink::FileLogSink(const std::string& path) : file_(path, std::ios::app) {}

void FileLogSink::write(const LogEntry& entry) {
  file_ << entry.text << '\n';
  file_.flush();
}

void Log::write(LogLevel level, std::string_view text) {
  LogEntry entry{text, level, frame_ ? *frame_ : 0, time_ ? *time_ : 0.0};
  // Only lines written without a sink are kept, and only the first 64. A sink added later gets
  // those, but not lines written in between. The text is copied because the entry merely views the
  // caller's characters.
  if (sinks_.empty() && early_.size() < kMaxEarlyLines) {
    early_.push_back({std::string(text), level, entry.frame, entry.time});
  }
  for (auto& sink : sinks_) sink->write(entry);
}

LogSink& Log::addSink(std::unique_ptr<LogSink> sink) {
  for (const EarlyLine& line : early_) sink->write({line.text, line.level, line.frame, line.time});
  sinks_.push_back(std::move(sink));
  return *sinks_.back();
}

LogCapture& Log::capture() {
  // The cast is sound because addSink returns the very sink just passed in.
  if (!capture_) capture_ = static_cast<LogCapture*>(&addSink(std::make_unique<LogCapture>()));
  return *capture_;
}

}  // namespace platform
