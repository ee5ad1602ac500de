/*
 * Stamps each record with the clock, appends it to the file if a path is set, then keeps it in
 * memory, where the event queries count it. A write failure ends file output for good, but the
 * record still reaches memory.
 */
#include "platform/services/analytics/analytics_recorder.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace platform {

AnalyticsRecorder::AnalyticsRecorder(std::string filePath, Log* log) : path_(std::move(filePath)), log_(log) {}

std::string AnalyticsRecorder::toJsonLine(const AnalyticsRecord& r) {
  nlohmann::ordered_json j;
  j["sdk"] = r.sdk;
  j["call"] = r.call;
  if (!r.name.empty()) j["name"] = r.name;
  if (r.value) j["value"] = *r.value;
  j["time"] = r.time;
  // Names come from remote configuration: invalid UTF-8 is replaced rather than refused.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsRecorder::record(AnalyticsRecord r) {
  // Without a clock the record keeps the time its caller gave it, 0 by default.
  if (clock_) r.time = *clock_;
  if (!path_.empty() && !fileFailed_) {
    if (!file_.is_open()) file_.open(path_, std::ios::app | std::ios::binary);
    if (file_) {
      file_ << toJsonLine(r) << '\n';
      file_.flush();
    }
    // Tested after the flush, so a failed open and a failed write both end up here.
    if (!file_) {
      fileFailed_ = true;
      if (log_) log_->warning("analytics: cannot write " + path_ + "; events are kept in memory only");
    }
  }
  records_.push_back(std::move(r));
}

bool AnalyticsRecorder::hasEvent(std::string_view name) const { return eventCount(name) > 0; }

int AnalyticsRecorder::eventCount(std::string_view name, std::string_view sdk) const {
  int n = 0;
  for (auto& r : records_)
    if (isEventCall(r) && r.name == name && (sdk.empty() || r.sdk == sdk)) ++n;
  return n;
}

}  // namespace platform
