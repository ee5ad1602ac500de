/*
 * Registers the fields shared by drawing elements and those of images, and works out how much of
 * an image is drawn.
 */
#include "platform/ui/image.h"

#include "platform/core/type_registry.h"
#include "platform/math/mathf.h"
#include "platform/ui/picture_codecs.h"

namespace platform {

REGISTER_COMPONENT(Graphic, Component) {
  t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

// Scene files say "imageType": "type" names the component itself.
REGISTER_COMPONENT(Image, Graphic) {
  t.field("sprite", &Image::sprite)
      .field("imageType", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillAmount", &Image::fillAmount)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect);
}

void Image::setFillAmount(float amount) { fillAmount = mathf::clamp01(amount); }

// Clamps again because fillAmount is a public field and can be set without setFillAmount: a Filled
// image with 1.5 gives 1, while a Simple one gives 1 whatever the amount.
float Image::drawnFraction() const { return type == ImageType::Filled ? mathf::clamp01(fillAmount) : 1.0f; }

}  // namespace platform
