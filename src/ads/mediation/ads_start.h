#pragma once
// The ad test screen: buttons that show configuration values, open store pages and play the
// loading movie.
#include <string>

#include "platform/core/component.h"
#include "platform/core/run_static.h"
#include "platform/ui/text.h"

namespace MxtAdSdk {

class AdsStart : public platform::Component {
 public:
  static inline platform::RunStatic<bool> onetime{true};

  platform::Ref<platform::Text> maintext;
  std::string storeHost = "https://play.google.com";  // host of the store's web pages

  void awake() override;
  void start() override;

  void showmovie();
  void levelload();
  void printpackages();
  std::string GetProductName(std::string getstringname);
  void get_bundleindetifier();
  void get_domainname();
  void get_siteurl();
  void showbanner() {}
  void hidebanner() {}
  void show_interestial() {}
  void get_gpend() {}
  void get_exit() {}
  void get_rewardvideo() {}

 private:
  void show(const std::string& text);
};

}  // namespace MxtAdSdk
