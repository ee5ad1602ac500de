#pragma once
// A request for the native two-button system dialog: title, message, the two button captions and
// the link that the first button opens.
#include <string>

namespace platform {
class World;
}

namespace MxtAdSdk {

class NativeDialog {
 public:
  NativeDialog(std::string title, std::string message);
  NativeDialog(std::string title, std::string message, std::string yes, std::string no);

  void SetUrlString(std::string urlString) { this->urlString = std::move(urlString); }
  // Opens the system dialog with these values; its completion (OK 0, Cancel 2) is raised on the
  // dialog service's completion event.
  void init(platform::World& world) const;

  std::string title, message;
  std::string yesButton = "Ok", noButton = "Cancel";
  std::string urlString;
};

}  // namespace MxtAdSdk
