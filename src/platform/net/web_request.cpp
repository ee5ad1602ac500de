/*
 * Accessors read the shared state when there is one and otherwise return references to file-level
 * empty objects, which outlive every caller.
 */
#include "platform/net/web_request.h"

#include <utility>

namespace platform {
namespace {
const std::string kEmpty;
const std::vector<uint8_t> kNoBytes;
const WebRequestOptions kNoOptions;
}  // namespace

const std::string& WebRequest::url() const { return state_ ? state_->url : kEmpty; }

const WebRequestOptions& WebRequest::options() const { return state_ ? state_->options : kNoOptions; }

const std::string& WebRequest::error() const { return isDone() ? state_->result.error : kEmpty; }

const std::vector<uint8_t>& WebRequest::bytes() const { return isDone() ? state_->result.body : kNoBytes; }

std::string WebRequest::text() const {
  const std::vector<uint8_t>& b = bytes();
  return std::string(b.begin(), b.end());
}

void WebRequest::complete(WebResult result) const {
  // Only the first result counts. `done` is set before the callback runs, so the callback already
  // reads the finished result.
  if (!state_ || state_->done) return;
  state_->result = std::move(result);
  state_->done = true;
  if (state_->onDone) {
    // Moved out first, so a callback that captured this request no longer keeps its state alive in
    // a cycle.
    auto callback = std::move(state_->onDone);
    state_->onDone = nullptr;
    callback(*this);
  }
}

void WebRequest::Awaiter::await_suspend(Routine::Handle h) noexcept {
  // The raw pointer stays valid while suspended because the awaiter holds a share of the state.
  suspendRoutineOnCondition(h, &Awaiter::check, state_.get());
}

}  // namespace platform
