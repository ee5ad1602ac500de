#pragma once
// The view of the full-screen house ad, on the picture element of the house-ad scene (build
// index 3, loaded over the current scene): a cached picture of another game, its store page on
// a tap, and a close button. Both buttons unload the scene again.
#include <memory>
#include <string>

#include "ads/promo/house_ad_cache_names.h"
#include "ads/promo/house_ad_picture_fetch.h"
#include "platform/core/component.h"
#include "platform/core/run_static.h"
#include "platform/media/sprite.h"

namespace MxtAdSdk {

class FullInster_ImageController : public platform::Component {
 public:
  static constexpr int kSceneIndex = 3;
  static constexpr float kLoadingSceneScale = 0.8f;
  static constexpr float kPixelsPerUnit = 128.0f;

  // Set by the boot loader before it shows the house ad over the loading scene: the next
  // showing is smaller. Cleared by the main menu's companion and by that showing.
  static inline platform::RunStatic<bool> isLoadingScene{false};
  // A house-ad picture is on screen.
  static inline platform::RunStatic<bool> HomeadIsShowing{false};

  std::string fullinster_key{kFullInsterKey};
  std::string url, temp_addpackage;
  std::shared_ptr<platform::Sprite> tempaddsprite;

  void start() override;
  void load_fullinters();
  void on_CloseButton();
  void on_ClickAdButton();

 private:
  platform::Routine showPicture();
  void setTimeScale(double scale);
  HouseAdPicture picture_;
};

}  // namespace MxtAdSdk
