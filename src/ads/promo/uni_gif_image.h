#pragma once
// The GIF image element of a GIF house-ad slot: plays a loaded GIF on the RawImage of its
// object, each frame for its own delay, looping without end, refreshed after every frame from
// the unscaled time (so a paused game still animates its ads). Playback stops while the element
// is disabled and starts on frame 0 with each display.
#include <memory>

#include "ads/promo/my_gif_manager.h"
#include "platform/core/component.h"
#include "platform/math/vector2.h"
#include "platform/ui/raw_image.h"

namespace MxtAdSdk {

class UniGifImage : public platform::Component {
 public:
  // Shows `gif` from its first frame: keeps it, fits the element to the GIF's aspect ratio
  // inside the rectangle the scene gave it, resets its rotation and starts playback.
  void display(std::shared_ptr<const MyGifManager> gif);

  const std::shared_ptr<const MyGifManager>& shown() const { return gif_; }
  int shownFrame() const { return frame_; }

  void awake() override;
  void lateUpdate() override;
  // Puts up the frame due `elapsed` seconds after the display began (what each frame does).
  void showFrameAt(double elapsed);

 private:
  platform::RawImage* rawImage();

  std::shared_ptr<const MyGifManager> gif_;
  platform::Ref<platform::RawImage> raw_;
  double startTime_ = 0;
  int frame_ = -1;
  bool sceneSizeKnown_ = false;
  platform::Vector2 sceneSize_;
};

}  // namespace MxtAdSdk
