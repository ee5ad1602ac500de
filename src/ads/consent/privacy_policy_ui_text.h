#pragma once
// The privacy text in the text elements of a panel: decrypted from the packed "UserContent.txt"
// at most once per run and copied from the stored result afterwards. Its two button handlers hide
// the banners while the privacy text is open and ask for one again when it closes.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/run_static.h"

namespace platform {
class Text;
}

namespace MxtAdSdk {

class Privacy_PolicyUIText : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Text>> privacyUI;
  std::string filePath;

  // The decrypted privacy text, and whether it has been asked for in this run.
  static inline platform::RunStatic<std::string> result{std::string()};
  static inline platform::RunStatic<bool> check{false};

  void start() override;

  void OnPrivacyClick();
  void PrivacyEnd();

 private:
  platform::Routine loadText();
  void showResult();
};

}  // namespace MxtAdSdk
