/*
 * Mirrors the animator's progress onto the image in lateUpdate and lets reached_ keep the event
 * from repeating.
 */
#include "ads/boot/loading_bar_fill.h"

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/math/mathf.h"
#include "platform/ui/image.h"

namespace MxtAdSdk {

void LoadingBarFill::lateUpdate() {
  auto* animator = gameObject().getComponent<platform::Animator>();
  auto* image = gameObject().getComponent<platform::Image>();
  if (!animator || !image || animator->layerCount() == 0) return;
  // A normalizedTime of 1.3 gives a fill of 1, which meets the default eventAt of 1 and raises the
  // event.
  const float fill = platform::mathf::clamp01(animator->currentStateInfo(0).normalizedTime);
  image->setFillAmount(fill);
  if (!reached_ && fill >= eventAt) {
    reached_ = true;
    onReached.invoke(world());
  }
}

}  // namespace MxtAdSdk

using MxtAdSdk::LoadingBarFill;
REGISTER_COMPONENT(LoadingBarFill, platform::Component) {
  t.field("eventAt", &LoadingBarFill::eventAt).field("onReached", &LoadingBarFill::onReached);
}
