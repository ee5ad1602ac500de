/*
 * Creates the loaders' prefab unless the picture saver or the GIF handler is already there; one of
 * the two is enough to skip it.
 */
#include "ads/promo/house_ad_loaders.h"

#include "ads/promo/full_inster_image_saver.h"
#include "ads/promo/my_gif_handler.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"

namespace MxtAdSdk {

void HouseAdLoaders::start(platform::World& world) {
  if (FuLLInster_ImageSaver::instance->get() || MyGifHandler::instance->get()) return;
  world.instantiate(platform::PrefabRef{kPrefab});
}

}  // namespace MxtAdSdk
