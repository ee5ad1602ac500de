/*
 * Fills the picture cache as a chain: load_fullinsterimage() starts fetchEntry() for the entry at
 * iterateicon, and a successful fetch advances the index and calls load_fullinsterimage() again.
 * Reaching the end of the list sets is_iterationdone, while a failure simply does not continue the
 * chain. Other code reads the two flags through the shared instance.
 */
#include "ads/promo/full_inster_image_saver.h"

#include "ads/config/zorvik_ads.h"
#include "ads/promo/house_ad_lists.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace MxtAdSdk {

bool FuLLInster_ImageSaver::firstAvailable() {
  FuLLInster_ImageSaver* saver = instance->get();
  return saver && saver->is_firstAvailable;
}

void FuLLInster_ImageSaver::awake() {
  if (FuLLInster_ImageSaver* other = instance->get(); other && other != this) {
    // One per run: a second one (the loading scene visited again) goes away.
    world().destroy(*this);
    return;
  }
  instance = platform::Ref<FuLLInster_ImageSaver>(this);
  world().dontDestroyOnLoad(gameObject());
}

void FuLLInster_ImageSaver::start() {
  is_firstAvailable = false;
  is_iterationdone = false;
  load_fullinsterimage();
}

void FuLLInster_ImageSaver::load_fullinsterimage() {
  const auto& list = *ZorvikAds::arlistfullinster;
  // Off Android, with back-fill disabled or with an empty list, nothing starts and both flags stay
  // false.
  if (!HouseAdLists::onAndroid(world()) || !*ZorvikAds::isBackFilledEnabled || list.empty()) return;
  // With three entries the indexes 0, 1 and 2 are fetched, and the call with 3 ends the chain.
  if (iterateicon >= static_cast<int>(list.size())) {
    is_iterationdone = true;
    return;
  }
  url = list[static_cast<size_t>(iterateicon)];
  tempaddpackage = ZorvikAds::GetProductName(url).value_or("");
  startRoutine(fetchEntry(), "fetchEntry");
}

platform::Routine FuLLInster_ImageSaver::fetchEntry() {
  co_await fetchHouseAdPicture(world(), url, fullScreenFileName(tempaddpackage, fullinster_key), picture_);
  if (!picture_.ok()) {
    log(picture_.error);
    log("Internet not connected-- couldnot find icon");
    co_return;
  }
  if (!picture_.writeError.empty()) {
    // Shown pictures come from the cache: one that cannot be kept ends the fetch like a failure.
    log("full-screen house ad not cached: " + picture_.writeError);
    co_return;
  }
  // Only the cached file is needed from here on. This component survives scene loads, so keeping
  // the reference would hold the texture in memory.
  picture_.texture = nullptr;
  // Must come before the increment, since index 0 identifies the first entry.
  if (iterateicon == 0) is_firstAvailable = true;
  ++iterateicon;
  load_fullinsterimage();
}

}  // namespace MxtAdSdk

using MxtAdSdk::FuLLInster_ImageSaver;
REGISTER_COMPONENT(FuLLInster_ImageSaver, platform::Component) {
  t.field("fullinster_key", &FuLLInster_ImageSaver::fullinster_key)
      .field("url", &FuLLInster_ImageSaver::url)
      .field("tempaddpackage", &FuLLInster_ImageSaver::tempaddpackage)
      .field("iterateicon", &FuLLInster_ImageSaver::iterateicon)
      .field("is_firstAvailable", &FuLLInster_ImageSaver::is_firstAvailable)
      .field("is_iterationdone", &FuLLInster_ImageSaver::is_iterationdone)
      .operation("load_fullinsterimage", &FuLLInster_ImageSaver::load_fullinsterimage);
}
