#pragma once
// The native two-button dialog: title, message, an OK and a Cancel caption and an optional link.
// The UI draws the open dialog and presses its buttons (tests press them directly). OK opens the
// link, then completes with 0; Cancel completes with 2. Completion is raised on `completed` and
// passed to the callback given with the dialog.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/signal.h"

namespace platform {

class Log;
class UrlOpener;

class SystemDialog {
 public:
  static constexpr int kOk = 0;
  static constexpr int kCancel = 2;

  struct Content {
    std::string title;
    std::string message;
    std::string okCaption = "Ok";
    std::string cancelCaption = "Cancel";
    std::string url;  // opened by OK when not empty
  };

  explicit SystemDialog(UrlOpener& urls) : urls_(urls) {}

  // Opens the dialog; one that is already open is replaced without completing.
  void show(Content content, std::function<void(int result)> onComplete = {});
  bool isOpen() const { return content_.has_value(); }
  const Content* content() const { return content_ ? &*content_ : nullptr; }

  // False when no dialog is open.
  bool pressOk();
  bool pressCancel();

  Signal<int> completed;

 private:
  bool finish(int result);

  UrlOpener& urls_;
  std::optional<Content> content_;
  std::function<void(int)> onComplete_;
};

}  // namespace platform
