#pragma once
// A GIF house-ad slot, on the "GifSplash" child of a native ad panel (or of the animated
// house-ad scene): each time it is enabled it shows a random loaded GIF on its GIF image
// element, or, with house ads off or no GIF list, hands over to its icon element and hides.
// A tap opens the shown game's store page; the exit button closes the animated house-ad scene.
#include "ads/promo/uni_gif_image.h"
#include "platform/core/component.h"

namespace MxtAdSdk {

class MUni_Gif : public platform::Component {
 public:
  static constexpr int kAnimatedAdSceneIndex = 2;

  platform::Ref<UniGifImage> m_uniGifImage;
  platform::Ref<platform::GameObject> switchAdicon;

  void onEnable() override;
  void OnGifaddicon();
  void OnSceneExitbtn();
};

}  // namespace MxtAdSdk
