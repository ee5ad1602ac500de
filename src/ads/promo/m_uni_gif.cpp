/*
 * Connects a GIF slot to the shared GIF handler: enabling the slot asks the handler for a random
 * GIF and gives it to the image element. The tap handler later reads the shown GIF back from that
 * element, so the slot keeps no record of its own.
 */
#include "ads/promo/m_uni_gif.h"

#include "ads/config/zorvik_ads.h"
#include "ads/promo/house_ad_links.h"
#include "ads/promo/house_ad_mediation_calls.h"
#include "ads/promo/my_gif_handler.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

void MUni_Gif::onEnable() {
  if (*ZorvikAds::isBackFilledEnabled && !ZorvikAds::arlistgif->empty()) {
    MyGifHandler* handler = MyGifHandler::instance->get();
    UniGifImage* image = m_uniGifImage.get();
    // With GIFs configured but no handler, image or loaded GIF, the slot stays active and does not
    // hand over to the icon.
    if (!handler || !image) return;
    if (auto gif = handler->GetRandomGif(image)) image->display(std::move(gif));
    return;
  }
  if (platform::GameObject* icon = switchAdicon.get()) icon->setActive(true);
  gameObject().setActive(false);
}

void MUni_Gif::OnGifaddicon() {
  UniGifImage* image = m_uniGifImage.get();
  if (!image || !image->shown()) {
    log("No Gif to Click");
    return;
  }
  // The GIF's `Name` serves as the package id of the store link.
  world().system<platform::Services>().urlOpener().openUrl(storeLink(image->shown()->Name));
}

void MUni_Gif::OnSceneExitbtn() {
  // The event is raised while the scene is still loaded; unloading comes last because this
  // component may belong to that scene.
  HouseAdMediationCalls::raiseCrossButton(world());
  world().sceneManager().unloadScene(kAnimatedAdSceneIndex);
}

}  // namespace MxtAdSdk

using MxtAdSdk::MUni_Gif;
REGISTER_COMPONENT(MUni_Gif, platform::Component) {
  t.field("m_uniGifImage", &MUni_Gif::m_uniGifImage)
      .field("switchAdicon", &MUni_Gif::switchAdicon)
      .operation("OnGifaddicon", &MUni_Gif::OnGifaddicon)
      .operation("OnSceneExitbtn", &MUni_Gif::OnSceneExitbtn);
}
