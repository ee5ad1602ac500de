/*
 * display picks the GIF, sizes the element and notes the start time; after that lateUpdate derives
 * the due frame from the elapsed time, so a slow frame skips pictures instead of slowing playback.
 */
#include "ads/promo/uni_gif_image.h"

#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/ui/rect_transform.h"

namespace MxtAdSdk {

void UniGifImage::awake() { raw_ = getComponent<platform::RawImage>(); }

platform::RawImage* UniGifImage::rawImage() {
  // Looked up again when the reference is empty, since display may run before awake.
  if (!raw_.get()) raw_ = getComponent<platform::RawImage>();
  return raw_.get();
}

void UniGifImage::display(std::shared_ptr<const MyGifManager> gif) {
  platform::RawImage* raw = rawImage();
  if (!raw || !gif || gif->MyGif.empty()) {
    log("Raw Image or GIF Texture is nothing.");
    // Playback ends, but the last texture stays on the element.
    gif_ = nullptr;
    frame_ = -1;
    return;
  }
  gif_ = std::move(gif);
  if (auto* rect = getComponent<platform::RectTransform>(); rect && gif_->Width > 0 && gif_->Height > 0) {
    // The size is taken once, before the first fit overwrites sizeDelta; fitting into an already
    // fitted size would shrink the element from GIF to GIF.
    if (!sceneSizeKnown_) {
      sceneSize_ = rect->sizeDelta;
      sceneSizeKnown_ = true;
    }
    // The largest rectangle of the GIF's proportions inside the one the scene gave.
    const float aspect = static_cast<float>(gif_->Width) / static_cast<float>(gif_->Height);
    platform::Vector2 size = sceneSize_;
    // In a 300 x 200 rectangle a 2:1 GIF needs a height of 150 and becomes 300 x 150; a square one
    // would need 300, so the height rules and it becomes 200 x 200.
    if (size.x / aspect <= size.y) {
      size.y = size.x / aspect;
    } else {
      size.x = size.y * aspect;
    }
    rect->sizeDelta = size;
  }
  transform().setLocalRotation(platform::Quaternion::identity());
  startTime_ = world().time().unscaledTime();
  frame_ = 0;
  raw->texture = gif_->MyGif[0].texture;
}

void UniGifImage::lateUpdate() { showFrameAt(world().time().unscaledTime() - startTime_); }

void UniGifImage::showFrameAt(double elapsed) {
  if (!gif_) return;
  const int frame = gif_->frameAt(elapsed);
  // The texture is assigned only when the frame changes, not on every refresh.
  if (frame == frame_) return;
  frame_ = frame;
  if (platform::RawImage* raw = raw_.get()) raw->texture = gif_->MyGif[static_cast<size_t>(frame)].texture;
}

}  // namespace MxtAdSdk

using MxtAdSdk::UniGifImage;
REGISTER_COMPONENT(UniGifImage, platform::Component) {}
