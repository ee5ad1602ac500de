#include "platform/services/android/system_dialog.h"

#include "platform/services/android/url_opener.h"

namespace platform {

void SystemDialog::show(Content content, std::function<void(int)> onComplete) {
  content_ = std::move(content);
  onComplete_ = std::move(onComplete);
}

bool SystemDialog::pressOk() {
  if (!content_) return false;
  if (!content_->url.empty()) urls_.openUrl(content_->url);
  return finish(kOk);
}

bool SystemDialog::pressCancel() { return content_ && finish(kCancel); }

bool SystemDialog::finish(int result) {
  // Closed before anyone hears of it: a handler may open the next dialog.
  content_.reset();
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  if (callback) callback(result);
  completed.raise(result);
  return true;
}

}  // namespace platform
