#pragma once
// Where the sandbox analytics SDKs send what they are given: kept in memory (tests and the
// scenario runner ask hasEvent) and appended as JSON lines to a file in the persistent data
// folder, one object per call: {"sdk":"flurry","call":"logEvent","name":"ADShow Admob","time":1.5}.
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

struct AnalyticsRecord {
  std::string sdk;   // "facebook" or "flurry"
  std::string call;  // "logAppEvent", "logEvent", "activateApp", "init", "startSession", ...
  std::string name;  // the event name, where the call has one
  std::optional<double> value;
  double time = 0;  // real seconds since the run started
};

class AnalyticsRecorder {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // `filePath` empty: memory only. A file that cannot be opened is reported once on `log`.
  explicit AnalyticsRecorder(std::string filePath = {}, Log* log = nullptr);

  void record(AnalyticsRecord record);
  // The real time stamped on records (the run's unscaled clock).
  void setClock(const double* realTime) { clock_ = realTime; }

  // An event of that name was logged through either SDK.
  bool hasEvent(std::string_view name) const;
  int eventCount(std::string_view name, std::string_view sdk = {}) const;
  const std::vector<AnalyticsRecord>& records() const { return records_; }
  const std::string& filePath() const { return path_; }

  static std::string toJsonLine(const AnalyticsRecord& record);

 private:
  static bool isEventCall(const AnalyticsRecord& r) { return r.call == "logAppEvent" || r.call == "logEvent"; }

  std::vector<AnalyticsRecord> records_;
  std::string path_;
  std::ofstream file_;
  Log* log_;
  const double* clock_ = nullptr;
  bool fileFailed_ = false;
};

}  // namespace platform
